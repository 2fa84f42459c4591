/*
 * Loads the game's tables and derives from them the groupings, weight totals and pair indexes that
 * its queries use. Init loads the tables first and InitData then makes one pass over them, so a
 * new index belongs in InitData and its table must be loaded before that call. The indexes hold
 * plain pointers to rows owned by the tables, so they are valid only as long as those tables live.
 * Queries only read this state; the gift box rolls also depend on the player's top ship level and
 * the engine's random generator.
 */
#include "game/framework/data/ShooterDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/framework/resource/ResourceManage.h"
#include "game/gameplay/economy/UserInfoManager.h"

namespace {

std::string KeyText(const ShooterDataManager::Key& key) { return fmt::format("{0}_{1}", key.first, key.second); }

// Indexes rows by a pair of their columns; a repeated pair fails the load.
template <class Row, class KeyOf>
std::map<ShooterDataManager::Key, const Row*> IndexByPair(TableView<int, Row> rows, KeyOf keyOf) {
  std::map<ShooterDataManager::Key, const Row*> index;
  for (const Row& row : rows) {
    const ShooterDataManager::Key key = keyOf(row);
    // emplace leaves an existing entry alone and reports false, so a second row with the same pair
    // is caught here instead of silently hiding one of the two.
    if (!index.emplace(key, &row).second) {
      throw TableLoadError(fmt::format("{}: the key {} repeats", Row::kTypeName, KeyText(key)));
    }
  }
  return index;
}

}  // namespace

bool ShooterDataManager::Init() {
  // When the base class reports false, nothing is loaded and no index is built.
  if (!StaticDataManager::Init()) return false;
  LoadJson<BattleshipData>("BattleshipData");
  LoadJson<BuffData>("BuffData");
  LoadJson<FreeturntableData>("FreeturntableData");
  LoadJson<ItemData>("ItemData");
  LoadJson<GiftboxData>("GiftboxData");
  LoadJson<AdgiftboxData>("AdgiftboxData");
  LoadJson<LevelData>("LevelData");
  LoadJson<MonsterData>("MonsterData");
  LoadJson<OtherData>("OtherData");
  LoadJson<RedData>("RedData");
  LoadJson<ShopData>("ShopData");
  LoadJson<SigninData>("SigninData");
  LoadJson<SkillData>("SkillData");
  LoadJson<TaskData>("TaskData");
  LoadJsonWithStringId<SoundData>("SoundData");
  LoadJsonWithStringId<TextData>("TextData");
  LoadJson<RoleData>("RoleData");
  LoadJson<RolebuffData>("RolebuffData");
  LoadJson<ActivityData>("ActivityData");
  LoadJson<RolebuffinfoData>("RolebuffinfoData");
  LoadJson<RedcointaskData>("RedcointaskData");
  // InitData appends to its lists and adds to its totals, so a second run over the same tables
  // would double them.
  InitData();
  return true;
}

// Groups rows by their level range, keeping bands in order of first appearance. Two rows for
// levels 1 to 10 with weights 30 and 70 become one band "1_10" with a total of 100. A band is
// created only together with its first row, so Datas is not empty, which RollShip relies on when
// it calls front().
template <class Row, class Wrap>
ShooterDataManager::Bands<Wrap> ShooterDataManager::BuildBands(TableView<int, Row> rows) {
  Bands<Wrap> bands;
  for (const Row& row : rows) {
    std::string name = fmt::format("{}_{}", row.TopShipLevelMin, row.TopShipLevelMax);
    auto band = std::find_if(bands.begin(), bands.end(), [&](const auto& b) { return b.first == name; });
    // insert may reallocate the vector, so the iterator is taken again from its result.
    if (band == bands.end()) band = bands.insert(bands.end(), {std::move(name), Wrap{}});
    band->second.Datas.push_back(&row);
    band->second.TotalWeights += row.Weight;
  }
  return bands;
}

void ShooterDataManager::InitData() {
  // Rows keep table order within a stage; GetLevelData returns the first match in that order.
  for (const LevelData& row : getDict<LevelData>()) levelDataDic_[row.Stage].push_back(&row);
  for (const MonsterData& row : getDict<MonsterData>()) monsterByTypeDic_[row.Type].push_back(&row);
  for (const BattleshipData& row : getDict<BattleshipData>()) {
    // Both maxima start at 0, so they stay 0 for an empty table.
    battleshipAttackSpeedShowMax_ = std::max(battleshipAttackSpeedShowMax_, row.AttackSpeedShow);
    battleshipAttackShowMax_ = std::max(battleshipAttackShowMax_, row.AttackShow);
  }
  giftboxDataDic_ = BuildBands<GiftboxData, WrapGiftboxData>(getDict<GiftboxData>());
  bigGiftboxDataDic_ = BuildBands<AdgiftboxData, WrapBigGiftBoxData>(getDict<AdgiftboxData>());
  // The clips are filled in here, once, through the table's own rows; afterwards rows are read-only.
  for (const auto& entry : _dictStaticDataWithStringId.at(tablePathWithStringId.at(typeid(SoundData)))->Entries()) {
    // getDict yields const rows, so the loop goes to the table itself; the entry is const, but the
    // unique_ptr in it still gives a mutable row.
    auto& row = static_cast<SoundData&>(*entry.row);
    // A clip name that would leave "Sound/" is refused (and logged); the row stays, without a clip.
    if (auto path = ResourceManage::TablePath("Sound/", row.FileName)) {
      row.audioClip = engine::AudioService::Get().LoadClip(*path);
    }
    // Rows without a clip are listed too, so the list matches the table row for row, and users of
    // it must expect a row whose clip was not set.
    soundDatas_.push_back(&row);
  }
  // Each of these three indexes throws on a repeated pair, which ends Init and the constructor
  // that called it.
  skillDatas_ = IndexByPair(getDict<SkillData>(), [](const SkillData& r) { return Key{r.SkillId, r.Level}; });
  roleBufferDatas_ = IndexByPair(getDict<RolebuffData>(), [](const RolebuffData& r) {
    return Key{r.BuffId, r.BuffLevel};
  });
  taskDatas_ = IndexByPair(getDict<TaskData>(), [](const TaskData& r) { return Key{r.TaskType, r.TypeOrder}; });
  for (const FreeturntableData& row : getDict<FreeturntableData>()) {
    wrapSpinWheelDatas_.freeturntableDatas.push_back(&row);
    // The wheel keeps two separate totals over the same rows, one for each weight column.
    wrapSpinWheelDatas_.allWeigh += row.Weight;
    wrapSpinWheelDatas_.doubleAllWeigh += row.WeightDouble;
  }
}

int ShooterDataManager::GetShipIdByLevel(int shipLevel) const {
  int id = 0;
  for (const BattleshipData& row : getDict<BattleshipData>()) {
    // The scan does not stop at a match, which is how the last row of that level wins.
    if (row.Level == shipLevel) id = row.Id;
  }
  return id;
}

const LevelData* ShooterDataManager::GetLevelData(int stage, int level) const {
  auto rows = levelDataDic_.find(stage);
  if (rows == levelDataDic_.end()) {
    engine::Log::Errorf("GetLevelData: there is no stage {}", stage);
    return nullptr;
  }
  for (const LevelData* row : rows->second) {
    if (row->Level == level) return row;
  }
  // A known stage without that level gives null with no log entry, unlike an unknown stage.
  return nullptr;
}

const LevelData* ShooterDataManager::GetNextLevel(int stage, int level) const {
  auto rows = levelDataDic_.find(stage);
  const int count = rows == levelDataDic_.end() ? 0 : static_cast<int>(rows->second.size());
  // The row count stands in for the highest level, so levels are expected to run from 1 without
  // gaps. In a stage of 10 levels, (2, 9) leads to (2, 10), and (2, 10) leads to (3, 1), or to (2,
  // 1) if there is no stage 3. An unknown stage counts as 0 levels and goes straight to the next
  // stage.
  if (level < count) return GetLevelData(stage, level + 1);
  if (levelDataDic_.contains(stage + 1)) return GetLevelData(stage + 1, 1);
  return GetLevelData(stage, 1);
}

bool ShooterDataManager::IsPassStage(int stage, int level) const {
  auto rows = levelDataDic_.find(stage);
  if (rows == levelDataDic_.end()) {
    engine::Log::Errorf("IsPassStage: there is no stage {}", stage);
    // An unknown stage counts as passed.
    return true;
  }
  return level >= static_cast<int>(rows->second.size());
}

// Picks a band by the player's top level, draws a row from it by weight, and takes that row's
// Money off the top level to get the ship's level. With top 12 and Money 4 the result is level 8,
// which is row 10008. The caller's name is used only in log messages.
template <class Wrap>
const BattleshipData* ShooterDataManager::RollShip(const Bands<Wrap>& bands, std::string_view caller) const {
  const int top = UserInfoManager::Instance().MaxLevel();
  const Wrap* chosen = nullptr;
  for (const auto& [name, band] : bands) {
    const auto* first = band.Datas.front();
    // The upper bound is exclusive: band 1_10 covers levels 1 to 9.
    if (first->TopShipLevelMin <= top && top < first->TopShipLevelMax) {
      chosen = &band;
      break;
    }
  }
  if (!chosen) {
    // A top level outside every band takes the nearest band (the first of equally near ones), so that
    // a gap or an end in the designers' bands still yields a ship.
    int best = std::numeric_limits<int>::max();
    for (const auto& [name, band] : bands) {
      const auto* first = band.Datas.front();
      // Distance is measured to the nearest level inside the band. For top 12, band 1_10 is 12 - 9
      // = 3 away and band 15_20 is 15 - 12 = 3 away; the strict comparison below keeps whichever
      // comes first.
      const int distance =
          top < first->TopShipLevelMin ? first->TopShipLevelMin - top : top - (first->TopShipLevelMax - 1);
      if (distance < best) {
        best = distance;
        chosen = &band;
      }
    }
    if (chosen) {
      engine::Log::Warningf("{}: top ship level {} is in no band; the nearest band {}_{} is used", caller, top,
                            chosen->Datas.front()->TopShipLevelMin, chosen->Datas.front()->TopShipLevelMax);
    } else {
      engine::Log::Errorf("{}: there are no bands; the first ship is given", caller);
    }
  }
  int level = 1;
  if (chosen) {
    const int draw = engine::Engine::Current().GetRandom().Range(1, chosen->TotalWeights + 1);
    int sum = 0;
    for (const auto* row : chosen->Datas) {
      sum += row->Weight;
      // The running sum splits the draw among the rows: with weights 30 and 70, draws 1 to 30 take
      // the first row and 31 to 100 the second. If no row reaches the draw, the level stays 1.
      if (sum >= draw) {
        level = top - row->Money;
        break;
      }
    }
  }
  // An offset as large as the top level, or larger, would give 0 or a negative level, so the
  // lowest ship is used instead.
  if (level < 2) level = 1;
  return getDictData<BattleshipData>(10000 + level);
}

const BattleshipData* ShooterDataManager::GetGiftBoxBattleship() const {
  return RollShip(giftboxDataDic_, "GetGiftBoxBattleship");
}

const BattleshipData* ShooterDataManager::GetBigGiftBoxBattleship() const {
  return RollShip(bigGiftboxDataDic_, "GetBigGiftBoxBattleship");
}

const SkillData* ShooterDataManager::GetSkillData(int type, int level) const {
  // Level 0 returns before the lookup, so it is not logged as a missing key.
  if (level == 0) return nullptr;
  auto it = skillDatas_.find({type, level});
  if (it != skillDatas_.end()) return it->second;
  engine::Log::Error("找不到表：SkillData中的key：" + KeyText({type, level}));
  return nullptr;
}

const RolebuffData* ShooterDataManager::GetRoleBuffData(int type, int level) const {
  // A miss is silent because callers probe for levels past the last one.
  auto it = roleBufferDatas_.find({type, level == 0 ? 1 : level});
  return it == roleBufferDatas_.end() ? nullptr : it->second;
}

const TaskData* ShooterDataManager::GetTaskData(int typeId, int orderId) const {
  auto it = taskDatas_.find({typeId, orderId});
  return it == taskDatas_.end() ? nullptr : it->second;
}
