#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/data/StaticDataManager.h"
#include "game/framework/data/WrapBigGiftBoxData.h"
#include "game/framework/data/WrapGiftboxData.h"
#include "game/framework/data/WrapSpinWheelDatas.h"
#include "game/framework/data/tables/ActivityData.h"
#include "game/framework/data/tables/AdgiftboxData.h"
#include "game/framework/data/tables/BattleshipData.h"
#include "game/framework/data/tables/BuffData.h"
#include "game/framework/data/tables/FreeturntableData.h"
#include "game/framework/data/tables/GiftboxData.h"
#include "game/framework/data/tables/ItemData.h"
#include "game/framework/data/tables/LevelData.h"
#include "game/framework/data/tables/MonsterData.h"
#include "game/framework/data/tables/OtherData.h"
#include "game/framework/data/tables/RedData.h"
#include "game/framework/data/tables/RedcointaskData.h"
#include "game/framework/data/tables/RoleData.h"
#include "game/framework/data/tables/RolebuffData.h"
#include "game/framework/data/tables/RolebuffinfoData.h"
#include "game/framework/data/tables/ShopData.h"
#include "game/framework/data/tables/SigninData.h"
#include "game/framework/data/tables/SkillData.h"
#include "game/framework/data/tables/SoundData.h"
#include "game/framework/data/tables/TaskData.h"
#include "game/framework/data/tables/TextData.h"
#include "game/framework/singleton/Singleton.h"

// The game's configuration: the 21 tables under "JSON/", loaded once on first use, with the indexes
// and the queries that need more than one row. Rows are found through `getDictData<T>(id)`, whole
// tables through `getDict<T>()`.
class ShooterDataManager final : public StaticDataManager, public Singleton<ShooterDataManager> {
  SKY_SINGLETON(ShooterDataManager)

 public:
  template <class Wrap>
  using Bands = std::vector<std::pair<std::string, Wrap>>;
  using Key = std::pair<int, int>;

  // Loads every table and builds the indexes on the first call (during construction).
  bool Init() override;

  // The Id of the last ship row (table order) of that level; 0 when there is none.
  int GetShipIdByLevel(int shipLevel) const;
  // The first row of the stage with that level; null (logged) when the stage does not exist.
  const LevelData* GetLevelData(int stage, int level) const;
  // The level after (stage, level): the next in the stage, else the first of the next stage, else the
  // first of the same stage (the last stage starts over).
  const LevelData* GetNextLevel(int stage, int level) const;
  // True when `level` is at least the number of the stage's levels.
  bool IsPassStage(int stage, int level) const;
  // A ship for a gift box, rolled by weight in the band of the player's top ship level.
  const BattleshipData* GetGiftBoxBattleship() const;
  const BattleshipData* GetBigGiftBoxBattleship() const;
  // Null for level 0; otherwise the cannon-tech level, which must exist (a miss is logged).
  const SkillData* GetSkillData(int type, int level) const;
  // Level 0 reads as 1; null when the skill has no such level (that is how its top level is found).
  const RolebuffData* GetRoleBuffData(int type, int level) const;
  const TaskData* GetTaskData(int typeId, int orderId) const;
  const std::vector<const SoundData*>& GetSoundList() const { return soundDatas_; }

  // The indexes.
  const std::map<int, std::vector<const LevelData*>>& levelDataDic() const { return levelDataDic_; }
  const std::map<int, std::vector<const MonsterData*>>& monsterByTypeDic() const { return monsterByTypeDic_; }
  const Bands<WrapGiftboxData>& giftboxDataDic() const { return giftboxDataDic_; }
  const Bands<WrapBigGiftBoxData>& bigGiftboxDataDic() const { return bigGiftboxDataDic_; }
  const std::map<Key, const SkillData*>& skillDatas() const { return skillDatas_; }
  const std::map<Key, const RolebuffData*>& roleBufferDatas() const { return roleBufferDatas_; }
  const std::map<Key, const TaskData*>& taskDatas() const { return taskDatas_; }
  const WrapSpinWheelDatas& wrapSpinWheelDatas() const { return wrapSpinWheelDatas_; }
  int BattleshipAttackSpeedShowMax() const { return battleshipAttackSpeedShowMax_; }
  int BattleshipAttackShowMax() const { return battleshipAttackShowMax_; }

 private:
  ShooterDataManager() { Init(); }

  void InitData();
  template <class Row, class Wrap>
  static Bands<Wrap> BuildBands(TableView<int, Row> rows);
  template <class Wrap>
  const BattleshipData* RollShip(const Bands<Wrap>& bands, std::string_view caller) const;

  std::map<int, std::vector<const LevelData*>> levelDataDic_;
  std::map<int, std::vector<const MonsterData*>> monsterByTypeDic_;
  Bands<WrapGiftboxData> giftboxDataDic_;
  Bands<WrapBigGiftBoxData> bigGiftboxDataDic_;
  std::vector<const SoundData*> soundDatas_;
  std::map<Key, const SkillData*> skillDatas_;
  std::map<Key, const RolebuffData*> roleBufferDatas_;
  std::map<Key, const TaskData*> taskDatas_;
  WrapSpinWheelDatas wrapSpinWheelDatas_;
  int battleshipAttackSpeedShowMax_ = 0;
  int battleshipAttackShowMax_ = 0;
};
