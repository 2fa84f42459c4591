#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/BigInteger.h"
#include "engine/render/Sprite.h"
#include "game/framework/data/tables/BattleshipData.h"
#include "game/framework/data/tables/ItemData.h"
#include "game/framework/singleton/Singleton.h"
#include "game/gameplay/economy/ItemID.h"

class BaseDragMergeItem;
class Bullet;
class Cannon;
class GiftBox;
class Monster;

// The one place through which the game adds and spends items (coins, diamonds, the income bundle, the
// free-spin multiplier, a random ship); it also prices ships, picks the best-value ship, formats big
// numbers in short form and makes the pooled board items. It keeps nothing in memory: balances and
// purchase counts live in the settings store. Every change of a balance fires "UpdateCoin" or
// "UpdateDiamond" at the game state.
class ItemManager : public Singleton<ItemManager> {
  SKY_SINGLETON(ItemManager)

 public:
  static constexpr int kFirstShipId = 10001;
  static constexpr int kLastShipId = 10050;

  // Adds `count` of an item; answers the id finally added (a random ship answers the ship's id).
  int AddItem(ItemID id, const engine::BigInteger& count);
  int AddItem(int id, const engine::BigInteger& count);
  // What an item stands for: a random ship is rolled and placed (on the board, else in the bag) and
  // becomes that ship's id.
  void TranslateItem(int& id, engine::BigInteger& count);
  // The stored balance; the first read of the coins stores the starting balance.
  engine::BigInteger GetItemCount(ItemID id);
  bool ConsumeItem(ItemID id, int64_t count, int objId);
  // Spends `count` for the object `objId` (a ship id counts as a ship purchase); false, with nothing
  // spent, when the balance is short, after offering coins or diamonds for a video if `showVideo`.
  bool ConsumeItem(ItemID id, const engine::BigInteger& count, int objId, bool showVideo);

  // The video offers when coins or diamonds run short, limited per day.
  void ShowVideoCoinDialog();
  void ShowVideoDiamondDialog();
  // What the offers pay once their video has been watched.
  void OnVideoCoinPaid(const engine::BigInteger& coin);
  void OnVideoDiamondPaid(int diamonds);

  void RecordBattleshipBuyTimes(int shipId, int times);
  // The price of a ship in diamonds or coins; coin prices grow with the ship's purchase count.
  engine::BigInteger GetBattleshipPrize(ItemID id, const BattleshipData& data);
  // The highest ship level the player may buy in that currency.
  int GetBattleshipMaxLevel(ItemID id);
  // The ship with the lowest price per level-1 ship among the levels from ten below the top level up
  // to the buy limit; ties go to the lower level. Null without ship rows.
  const BattleshipData* GetBestMatchBattleship(ItemID id);
  // Coins paid by a coin video: seconds of the saved level's income.
  engine::BigInteger GetVideoCoin();
  // The saved level's income over `time` seconds.
  engine::BigInteger GetOffEarning(int64_t time);

  // A non-negative number as its first three digits (truncated) and a suffix per further group of three
  // digits: K, M, B, T, Qa, Qi, S, then two-letter codes aa, ab, .. zz, then aaa, .. (1234 -> 1.23K).
  static std::string GetSuffix(const engine::BigInteger& num);
  static std::string GetSuffix(int64_t num);
  static std::string GetSuffix(std::string_view s);

  // The icon "icon/" + `name`.
  engine::SpriteRef GetIcon(std::string_view name) const;
  const ItemData* GetItemData(ItemID id) const;
  static bool IsCannonID(int id) { return id >= kFirstShipId && id <= kLastShipId; }

  // The pooled board items, ready for the board; null for an id they cannot make.
  Cannon* NewCannon(int id);
  GiftBox* NewGiftBox(int id);
  // A gift box for 3001 and 3002, else a ship.
  BaseDragMergeItem* NewDragMergeItem(int id);
  // A ship for 10001..10050 only.
  BaseDragMergeItem* GetNewItemGoById(int id);
  // Back to its pool, its flights stopped.
  void DespawnDragMergeItem(BaseDragMergeItem& item);

  // The battle's pooled objects: a monster of row `id` whose HP is the row's times `bloodMul`, and a
  // bullet of a ship's row; null for an unknown row or a missing pool.
  Monster* NewMonster(int id, float bloodMul);
  Bullet* NewBullet(const BattleshipData& data);

 private:
  ItemManager() = default;
};
