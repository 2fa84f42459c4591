/*
 * Adding an item first translates it into what it stands for, then changes a stored balance, the
 * next spin multiplier or the board; spending checks the balance, deducts, and records a ship
 * purchase when the object is a ship. Those purchase counts feed the coin price, which the
 * best-value search compares across levels. Coin and diamond balances share one store, keyed by
 * item name. The factory methods at the end take objects from pools and fill them in before
 * handing them out.
 */
#include "game/gameplay/economy/ItemManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Assets.h"
#include "engine/tween/Tweens.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/ShooterEventDefine.h"
#include "game/framework/math/BigIntegerUtils.h"
#include "game/framework/persist/ShootGamePersistenDataHelper.h"
#include "game/framework/platform/ToastUtils.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/prefs/PersistenKeys.h"
#include "game/framework/prefs/PrefsUtils.h"
#include "game/framework/resource/GameResourceManager.h"
#include "game/framework/resource/ResourceManage.h"
#include "game/framework/sound/SoundManager.h"
#include "game/framework/state/ShootGameStateManager.h"
#include "game/framework/text/TextManager.h"
#include "game/framework/ui/ActionEnum.h"
#include "game/gameplay/economy/CannonSKillManager.h"
#include "game/gameplay/economy/UserInfoManager.h"
#include "game/gameplay/merge/BagManager.h"
#include "game/gameplay/merge/Cannon.h"
#include "game/gameplay/merge/GiftBox.h"
#include "game/gameplay/merge/MergeGridController.h"
#include "game/gameplay/shooter/Bullet.h"
#include "game/gameplay/shooter/LevelManager.h"
#include "game/gameplay/shooter/Monster.h"

using engine::BigInteger;

namespace {

// OtherData rows read here.
constexpr int kVideoCoinSeconds = 3;
constexpr int kVideoDiamondCap = 24;
constexpr int kStartingCoins = 28;
constexpr int kVideoCoinCap = 29;

constexpr float kPriceGrowth = 0.068f;
constexpr float kPriceScale = 0.92941f;
// Only this many levels below the top ship level are offered.
constexpr int kBestMatchSpan = 9;

// A missing row reads as 0, which for a video cap still allows one video a day.
int OtherDataValue(int id) {
  const OtherData* row = ShooterDataManager::Instance().getDictData<OtherData>(id);
  return row ? row->Data : 0;
}

std::string_view KeyOf(ItemID id) { return NameOf(id); }

void FireGameAction(std::string_view action) {
  if (ShootGameStateManager* game = ShootGameStateManager::Instance()) game->FireAction(action);
}

// The income per second of the saved level; 0 when its row is missing (logged by the lookup).
BigInteger SavedLevelIncome() {
  const LevelInfo info = ShootGamePersistenDataHelper::GetLevelInfo();
  const LevelData* level = ShooterDataManager::Instance().GetLevelData(info.stage, info.level);
  return level ? level->CoinsPerSecond : BigInteger();
}

// Saturates instead of wrapping: 5000000000 becomes the largest int. The 64-bit check comes first
// because ToInt64 needs a value that fits.
int ToInt(const BigInteger& value) {
  if (!value.FitsInt64()) return value.Sign() < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  const int64_t v = value.ToInt64();
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The suffix of `groups` further groups of three digits.
std::string SuffixOf(size_t groups) {
  static constexpr std::string_view kNamed[] = {"", "K", "M", "B", "T", "Qa", "Qi", "S"};
  constexpr size_t kNamedCount = std::size(kNamed);
  if (groups < kNamedCount) return std::string(kNamed[groups]);
  // Beyond "S": every lower-case code of two letters, then of three, and so on, in order.
  size_t index = groups - kNamedCount;
  // Skips whole blocks of codes until the index falls inside one length. Group 8 has index 0 and
  // gives "aa", group 34 has index 26 and gives "ba", group 684 has index 676, passes all
  // two-letter codes and gives "aaa".
  size_t length = 2;
  size_t codes = 26 * 26;
  while (index >= codes) {
    index -= codes;
    ++length;
    codes *= 26;
  }
  std::string code(length, 'a');
  // Writes the index in base 26 from the last letter to the first; leading places stay 'a'.
  // Testing before the decrement ends the loop at 0 without wrapping the unsigned counter.
  for (size_t i = length; i-- > 0; index /= 26) code[i] = static_cast<char>('a' + index % 26);
  return code;
}

// A daily-capped video offer: its day key, its counter and its cap, and the toast beyond the cap.
struct VideoOffer {
  std::string_view dayKey;
  // Member pointers let MayOffer and CountVideo serve both currencies with the same code.
  int (UserInfoManager::*count)() const;
  void (UserInfoManager::*setCount)(int);
  int capRow;
  std::string_view shortText;
};
constexpr VideoOffer kCoinOffer{UserInfoManager::KEY_TIMES_VIDEO_COIN, &UserInfoManager::GetCoinTimesByVideo,
                                &UserInfoManager::SetCoinTimesByVideo, kVideoCoinCap, "CoinNoEnough"};
constexpr VideoOffer kDiamondOffer{UserInfoManager::KEY_TIMES_VIDEO_DIAMOND, &UserInfoManager::GetDiamondTimesByVideo,
                                   &UserInfoManager::SetDiamondTimesByVideo, kVideoDiamondCap, "DiamondNoEnough"};

// False, after the toast, once today's count exceeds the cap (so cap + 1 videos a day are possible).
bool MayOffer(const VideoOffer& offer) {
  UserInfoManager& user = UserInfoManager::Instance();
  // On a new day the count goes back to 0 before the comparison, so yesterday's videos do not
  // block today's offer.
  if (user.IsDateChange(offer.dayKey)) (user.*offer.setCount)(0);
  if (OtherDataValue(offer.capRow) >= (user.*offer.count)()) return true;
  ToastUtils::show(TextManager::Instance().GetTextById(offer.shortText));
  return false;
}

// Runs when a video is paid, not when it is offered, so an offer that is turned down uses up
// nothing of the day's cap.
void CountVideo(const VideoOffer& offer) {
  UserInfoManager& user = UserInfoManager::Instance();
  (user.*offer.setCount)((user.*offer.count)() + 1);
}

}  // namespace

int ItemManager::AddItem(ItemID id, const BigInteger& count) { return AddItem(static_cast<int>(id), count); }

// Takes a plain int because ship ids have no enum member. Items without a balance, such as gift
// boxes and ships, pass through: nothing is stored or fired for them and their id is returned.
int ItemManager::AddItem(int id, const BigInteger& count) {
  BigInteger amount = count;
  // Has to come first, since it may change both id and amount: the income bundle becomes coins
  // here and is then stored and announced as coins.
  TranslateItem(id, amount);
  const auto item = static_cast<ItemID>(id);
  if (item == ItemID::FreeSpinMul) {
    // Replaces the stored multiplier rather than adding to it.
    PrefsUtils::SetInt(PersistenKeys::FreeSpinNextMul, ToInt(amount));
    return id;
  }
  if (item == ItemID::Coin || item == ItemID::Diamond) {
    // Read first: the first read of the coins stores the starting balance, which the add then keeps.
    GetItemCount(item);
    PrefsUtils::AddBigInteger(KeyOf(item), amount, 0);
  }
  if (item == ItemID::Diamond) {
    FireGameAction(ActionEnum::UpdateDiamond);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayGetFragments();
  } else if (item == ItemID::Coin) {
    FireGameAction(ActionEnum::UpdateCoin);
  }
  return id;
}

void ItemManager::TranslateItem(int& id, BigInteger& count) {
  if (id == static_cast<int>(ItemID::CoinPerPower)) {
    // Seconds of the current level's income, paid as coins.
    const LevelManager* level = LevelManager::Instance();
    id = static_cast<int>(ItemID::Coin);
    // Uses the running level when its data is loaded, else the saved level: 30 seconds at an
    // income of 200 become 6000 coins. With no row for the saved level the amount is 0.
    count = count * (level && level->currentLevelDatas ? level->GetCoinPerSecond() : SavedLevelIncome());
    return;
  }
  if (id != static_cast<int>(ItemID::RadomCannon)) return;
  // The roll places one ship and leaves `count` untouched. When it finds none, the id stays
  // RadomCannon, so AddItem answers 3004 with nothing placed.
  const BattleshipData* ship = ShooterDataManager::Instance().GetGiftBoxBattleship();
  if (!ship) {
    engine::Log::Error("ItemManager: the gift-box roll found no ship for RadomCannon");
    return;
  }
  MergeGridController* board = MergeGridController::Instance();
  // The bag takes the ship both when there is no board and when the board cannot spawn it, so a
  // rolled ship is not lost.
  if (!board || !board->SpawnCanon(ship->Id)) BagManager::Instance().Add(*ship);
  id = ship->Id;
}

BigInteger ItemManager::GetItemCount(ItemID id) {
  // The fallback matters while no balance is stored: coins then start from the OtherData amount,
  // other items from 0.
  const int64_t fallback = id == ItemID::Coin ? OtherDataValue(kStartingCoins) : 0;
  return PrefsUtils::GetBigInteger(KeyOf(id), fallback);
}

// Short form for callers that want no video offer when the balance is short.
bool ItemManager::ConsumeItem(ItemID id, int64_t count, int objId) {
  return ConsumeItem(id, BigInteger(count), objId, false);
}

bool ItemManager::ConsumeItem(ItemID id, const BigInteger& count, int objId, bool showVideo) {
  const BigInteger balance = GetItemCount(id);
  // A balance equal to the price is enough. The check stands before any write, so a refused
  // purchase changes neither the balance nor the ship's count.
  if (balance < count) {
    if (showVideo && id == ItemID::Diamond) ShowVideoDiamondDialog();
    if (showVideo && id == ItemID::Coin) ShowVideoCoinDialog();
    return false;
  }
  PrefsUtils::AddBigInteger(KeyOf(id), -count, 0);
  if (IsCannonID(objId)) {
    // The count is stored before the event goes out, so a listener that asks for the ship's price
    // gets the new one.
    RecordBattleshipBuyTimes(objId, 1);
    EventManager::Instance().DispatchEvent(ShooterEventDefine::BUY_SHIP);
  }
  // Diamonds spent count for the daily task "ConsumeDiamond" once the daily tasks exist.
  if (id == ItemID::Diamond) FireGameAction(ActionEnum::UpdateDiamond);
  if (id == ItemID::Coin) FireGameAction(ActionEnum::UpdateCoin);
  return true;
}

void ItemManager::ShowVideoCoinDialog() {
  if (!MayOffer(kCoinOffer)) return;
  // The offer "观看视频可免费获得金币*" + GetSuffix(GetVideoCoin()) opens here once the common dialog and
  // the rewarded video exist; a watched video pays OnVideoCoinPaid.
}

void ItemManager::ShowVideoDiamondDialog() {
  if (!MayOffer(kDiamondOffer)) return;
  // The offer "观看视频可免费获得钻石*" + the OtherData 23 amount opens here once the common dialog and the
  // rewarded video exist; a watched video pays OnVideoDiamondPaid.
}

// Pays through AddItem, so the coin update fires as for any other gain, then counts the video
// against the day's cap.
void ItemManager::OnVideoCoinPaid(const BigInteger& coin) {
  AddItem(ItemID::Coin, coin);
  CountVideo(kCoinOffer);
}

void ItemManager::OnVideoDiamondPaid(int diamonds) {
  AddItem(ItemID::Diamond, BigInteger(diamonds));
  CountVideo(kDiamondOffer);
}

// Each ship has its own counter, keyed by the prefix and its id. It starts from 0, while the price
// lookup reads a missing counter as 1.
void ItemManager::RecordBattleshipBuyTimes(int shipId, int times) {
  PrefsUtils::AddInt(std::string(PersistenKeys::ShipPrize) + std::to_string(shipId), times, 0);
}

// Diamond prices come straight from the ship's row, without discount or growth. Currencies other
// than coins and diamonds cost 0.
BigInteger ItemManager::GetBattleshipPrize(ItemID id, const BattleshipData& data) {
  if (id == ItemID::Diamond) return BigInteger(data.Diamond);
  if (id != ItemID::Coin) return BigInteger();
  const int n = PrefsUtils::GetInt(std::string(PersistenKeys::ShipPrize) + std::to_string(data.Id), 1);
  float d = 1.0f;
  if (const SkillData* discount =
          CannonSKillManager::Instance().GetCurrentSkillData(CannonSkillType::ShopPriceDiscount)) {
    // A table value of 10 gives 0.9; with the tech at level 0 there is no row and the factor stays
    // 1.
    d = static_cast<float>(100 - discount->Data) / 100.0f;
  }
  // Keeps the base price exact, where the formula would give about 0.995 of it. A ship with no
  // recorded purchase also reads as 1, so it has this price too.
  if (n == 1) return BigIntegerUtils::Multiply(data.BasePrice, d);
  // Without a discount, a count of 2 gives about 1.065 and a count of 10 about 1.83 times the base
  // price.
  float factor = d * std::exp(kPriceGrowth * static_cast<float>(n)) * kPriceScale;
  // Past about 1300 purchases the growth leaves the float range: the price stops growing there.
  if (!std::isfinite(factor)) factor = std::numeric_limits<float>::max();
  return BigIntegerUtils::Multiply(data.BasePrice, factor);
}

// The limits come from the shop row of the player's highest ship level. A missing row or another
// currency gives 1, so callers get a usable level in any case.
int ItemManager::GetBattleshipMaxLevel(ItemID id) {
  if (id != ItemID::Coin && id != ItemID::Diamond && id != ItemID::Video) return 1;
  const ShopData* shop = ShooterDataManager::Instance().getDictData<ShopData>(UserInfoManager::Instance().MaxLevel());
  if (!shop) return 1;
  if (id == ItemID::Coin) return shop->CoinBuyMax;
  if (id == ItemID::Diamond) return shop->DiamondBuyMax;
  return shop->VRBuyMax;
}

const BattleshipData* ItemManager::GetBestMatchBattleship(ItemID id) {
  // A top level of 30 starts the search at 21; a new player starts at 1, below which there are no
  // ships.
  const int low = std::max(1, UserInfoManager::Instance().MaxLevel() - kBestMatchSpan);
  // Never below `low`, so at least one level is looked at even when the buy limit is lower.
  const int high = std::max(low, GetBattleshipMaxLevel(id));
  const BattleshipData* best = nullptr;
  BigInteger bestValue;
  for (int level = low; level <= high; ++level) {
    const BattleshipData* ship = ShooterDataManager::Instance().getDictData<BattleshipData>(10000 + level);
    if (!ship) continue;
    // A level-L ship stands for 2^(L-1) level-1 ships.
    const BigInteger value = GetBattleshipPrize(id, *ship) / BigInteger::Pow(2, static_cast<unsigned long>(level - 1));
    // With a level-3 ship at 400 and a level-4 ship at 720, the values are 400 / 4 = 100 and 720 /
    // 8 = 90, so level 4 wins. The test for `best` lets the first ship in, as `bestValue` holds no
    // price yet.
    if (!best || value < bestValue) {
      best = ship;
      bestValue = value;
    }
  }
  return best;
}

// Uses the saved level even while another one is running, unlike the income bundle in
// TranslateItem.
BigInteger ItemManager::GetVideoCoin() { return SavedLevelIncome() * BigInteger(OtherDataValue(kVideoCoinSeconds)); }

BigInteger ItemManager::GetOffEarning(int64_t time) { return SavedLevelIncome() * BigInteger(time); }

std::string ItemManager::GetSuffix(const BigInteger& num) { return GetSuffix(num.ToString()); }

std::string ItemManager::GetSuffix(int64_t num) { return GetSuffix(std::to_string(num)); }

// Works on the decimal digits as text, so the length of the number is not limited by an integer
// type.
std::string ItemManager::GetSuffix(std::string_view s) {
  // The sign is taken off first, since it would count as a digit in the length tests below: -1234
  // gives -1.23K.
  if (!s.empty() && s.front() == '-') return "-" + GetSuffix(s.substr(1));
  if (s.size() < 4) return std::string(s);
  std::string head;
  // The remainder tells how many digits stand before the first group: 123456 gives 123K, 12345
  // gives 12.3K and 1234567 gives 1.23M. Digits are cut, not rounded.
  switch (s.size() % 3) {
    case 0:
      head = s.substr(0, 3);
      break;
    case 2:
      head = std::string(s.substr(0, 2)) + "." + s[2];
      break;
    default:
      head = std::string(s.substr(0, 1)) + "." + std::string(s.substr(1, 2));
      break;
  }
  // Subtracting 1 keeps a full leading group in its own unit: six digits give 5 / 3 = 1, so K,
  // where 6 / 3 would already give M.
  return head + SuffixOf((s.size() - 1) / 3);
}

engine::SpriteRef ItemManager::GetIcon(std::string_view name) const {
  // No path for the name means a null icon, without asking the asset loader.
  const std::optional<std::string> path = ResourceManage::TablePath("icon/", name);
  return path ? engine::Assets::Get().LoadSprite(*path) : nullptr;
}

const ItemData* ItemManager::GetItemData(ItemID id) const {
  return ShooterDataManager::Instance().getDictData<ItemData>(static_cast<int>(id));
}

namespace {

// An object of the pool, as a T; a pool whose template is not one is a scene error.
template <class T>
T* SpawnFrom(int poolId) {
  PoolManager* pools = PoolManager::Instance();
  if (!pools) {
    engine::Log::Errorf("ItemManager: no pool manager for pool {}", poolId);
    return nullptr;
  }
  BasePoolObject* object = pools->Spawn(poolId);
  T* item = dynamic_cast<T*>(object);
  // An object of the wrong type goes back to its pool, or it would stay taken with nobody holding
  // it. A null from the pool itself is passed on without a message here.
  if (!item && object) {
    engine::Log::Errorf("ItemManager: pool {} does not hold {}", poolId, T::kTypeName);
    pools->Despawn(object);
  }
  return item;
}

}  // namespace

Cannon* ItemManager::NewCannon(int id) {
  // Looked up before the spawn, so an unknown id takes nothing out of the pool.
  const BattleshipData* row = ShooterDataManager::Instance().getDictData<BattleshipData>(id);
  if (!row) return nullptr;
  Cannon* ship = SpawnFrom<Cannon>(Cannon::PoolId);
  if (!ship) return nullptr;
  // A pooled ship may still carry the values of its last use, so its id, row, sprite and board are
  // set before Reset runs.
  ship->id = id;
  ship->BattleshipData = row;
  if (ship->image) ship->image->SetSprite(GameResourceManager::Instance().GetCannonSprite(id));
  ship->mergeManager = MergeGridController::Instance();
  ship->Reset();
  return ship;
}

GiftBox* ItemManager::NewGiftBox(int id) {
  GiftBox* box = SpawnFrom<GiftBox>(GiftBox::PoolId);
  if (!box) return nullptr;
  box->id = id;
  box->mergeManager = MergeGridController::Instance();
  box->Reset();
  return box;
}

// Ids other than the two gift boxes go to NewCannon, which answers null when they have no ship
// row.
BaseDragMergeItem* ItemManager::NewDragMergeItem(int id) {
  if (id == static_cast<int>(ItemID::GiftBox) || id == static_cast<int>(ItemID::BigGiftBox)) return NewGiftBox(id);
  return NewCannon(id);
}

// Checks the id range first, so gift-box ids give null here, unlike in NewDragMergeItem.
BaseDragMergeItem* ItemManager::GetNewItemGoById(int id) { return IsCannonID(id) ? NewCannon(id) : nullptr; }

Monster* ItemManager::NewMonster(int id, float bloodMul) {
  const MonsterData* row = ShooterDataManager::Instance().getDictData<MonsterData>(id);
  if (!row) return nullptr;
  Monster* monster = SpawnFrom<Monster>(Monster::PoolId);
  if (!monster) return nullptr;
  monster->Init(*row);
  // Written after Init so that the scaled HP is what remains: a row with 1000 and a multiplier of
  // 1.5 gives 1500.
  monster->blood = BigIntegerUtils::Multiply(row->Blood, bloodMul);
  monster->bloodMul = bloodMul;
  return monster;
}

// The caller already holds the ship's row, so null can come just from the pool.
Bullet* ItemManager::NewBullet(const BattleshipData& data) {
  Bullet* bullet = SpawnFrom<Bullet>(Bullet::PoolId);
  if (bullet) bullet->Initialize(data);
  return bullet;
}

void ItemManager::DespawnDragMergeItem(BaseDragMergeItem& item) {
  // Stopped before the object returns to the pool; a tween still running would go on moving it
  // after its next spawn.
  engine::Tweens::Kill(item.GetTransform());
  if (PoolManager* pools = PoolManager::Instance()) pools->Despawn(&item);
}
