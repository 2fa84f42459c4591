// The tables shipped under resources/ load through the game's own loader, and its queries answer
// sensibly on them (the data check reads the files on its own; this ties the two together).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/data/ABStaticDataManager.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/singleton/SingletonRegistry.h"
#include "game/framework/text/TextManager.h"
#include "tests/support/EngineFixture.h"

namespace {

// Calls Instance() on the two table managers, then puts queries to the loaded data. A bad table
// shows up either as a logged error or warning or as a wrong answer from a query. The singleton
// registry is emptied before and after the test, so the managers load inside it and their messages
// reach this test's log.
class ShippedTablesLoadTest : public skytest::EngineFixture {
 protected:
  void SetUp() override { SingletonRegistry::ResetAll(); }
  void TearDown() override { SingletonRegistry::ResetAll(); }
};

TEST_F(ShippedTablesLoadTest, EveryTableLoadsWithoutErrorsAndQueriesAnswer) {
  const ShooterDataManager& data = ShooterDataManager::Instance();
  // Called only for the load it triggers, and ahead of the log checks so that they cover both
  // managers.
  ABStaticDataManager::Instance();
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0) << log_.Text();
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0) << log_.Text();

  // Level 1 gives 10001 and level 50 gives 10050, the id looked up as a BattleshipData below.
  for (int level = 1; level <= 50; ++level) EXPECT_EQ(data.GetShipIdByLevel(level), 10000 + level);
  ASSERT_NE(data.GetLevelData(1, 1), nullptr);
  EXPECT_GE(data.levelDataDic().size(), 20u);
  for (const auto& [stage, levels] : data.levelDataDic()) EXPECT_EQ(levels.size(), 5u) << "stage " << stage;
  // With five levels to a stage, (1, 5) is the last of stage 1, so the next one rolls over to (2,
  // 1).
  const LevelData* next = data.GetNextLevel(1, 5);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Stage, 2);
  EXPECT_EQ(next->Level, 1);
  EXPECT_NE(data.GetGiftBoxBattleship(), nullptr);
  EXPECT_NE(data.GetBigGiftBoxBattleship(), nullptr);
  EXPECT_FALSE(data.GetSoundList().empty());
  for (const SoundData* sound : data.GetSoundList()) EXPECT_NE(sound->audioClip, nullptr) << sound->Id;
  EXPECT_NE(data.getDictData<BattleshipData>(10050), nullptr);
  EXPECT_NE(data.getDictData<MonsterData>(data.monsterByTypeDic().begin()->second.front()->Id), nullptr);
  EXPECT_FALSE(TextManager::Instance().GetTextById("CoinNoEnough").empty());
  EXPECT_FALSE(TextManager::Instance().GetTextById("DiamondNoEnough").empty());
  EXPECT_FALSE(TextManager::Instance().GetTextById("PlaceNoEnough").empty());
}

}  // namespace
