// The game's configuration store: its indexes in table order and the queries across rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/text/TextConst.h"
#include "game/framework/text/TextManager.h"
#include "game/gameplay/economy/UserInfoManager.h"
#include "tests/game/framework/TableFixture.h"

namespace {

// Writes small JSON tables, lets ShooterDataManager load them on first use and compares its
// indexes and queries with ids that can be worked out by hand. The builders encode stage and level
// in the row ids, so an expected id tells which row was found. Nothing is loaded while the fixture
// is built, which lets a test replace or delete a table file before its first call to Data(). Gift
// box rolls depend on two more inputs, the player's top level and a queued random draw, both set
// just before the query.
std::string Ships(int count) {
  std::string text = "{";
  for (int level = 1; level <= count; ++level) {
    text += fmt::format(
        R"("{0}": {{"Id": {0}, "Level": {1}, "_Attack": "{2}", "AttackSpeedShow": {3}, "AttackShow": {4}}},)",
        10000 + level, level, level * 10, level % 4, 100 - level);
  }
  // A later row of an existing level: the ship id query takes the last one.
  return text + R"("10103": {"Id": 10103, "Level": 3, "_Attack": "1"}})";
}

// Stage 1: five levels (the file lists them out of id order); stage 2: ten; stage 3: three; stage 4: one.
std::string Levels() {
  // Stage 1 stands in the file as 105, 101, 103, 102, 104, so an index in table order can be told
  // from a sorted one.
  std::string text = R"({"105": {"Id": 105, "Stage": 1, "Level": 5}, "101": {"Id": 101, "Stage": 1, "Level": 1},)"
                     R"("103": {"Id": 103, "Stage": 1, "Level": 3}, "102": {"Id": 102, "Stage": 1, "Level": 2},)"
                     R"("104": {"Id": 104, "Stage": 1, "Level": 4},)";
  // Ids 201 to 210, one for each level of stage 2.
  for (int level = 1; level <= 10; ++level)
    text += fmt::format(R"("{0}": {{"Id": {0}, "Stage": 2, "Level": {1}}},)", 200 + level, level);
  for (int level = 1; level <= 3; ++level)
    text += fmt::format(R"("{0}": {{"Id": {0}, "Stage": 3, "Level": {1}}},)", 300 + level, level);
  // The last row carries no trailing comma and closes the object that the loops above left open.
  return text + R"("401": {"Id": 401, "Stage": 4, "Level": 1, "Monster": {"2": 4, "1": 6}, "_CoinsPerSecond": "5"}})";
}

// Rows 1 and 3 share the range 1 to 5 and form one band of weight 3 + 1 = 4. Row 4 overlaps the
// other ranges, so the order of the bands decides which one is used. Money is how many levels the
// ship lies below the top level.
constexpr const char* kGiftBoxes = R"({
  "1": {"Id": 1, "TopShipLevelMin": 1, "TopShipLevelMax": 5, "Money": 0, "Weight": 3},
  "2": {"Id": 2, "TopShipLevelMin": 5, "TopShipLevelMax": 10, "Money": 2, "Weight": 2},
  "3": {"Id": 3, "TopShipLevelMin": 1, "TopShipLevelMax": 5, "Money": 1, "Weight": 1},
  "4": {"Id": 4, "TopShipLevelMin": 1, "TopShipLevelMax": 50, "Money": 0, "Weight": 1}})";

class ShooterDataManagerTest : public skytest::TableFixture {
 protected:
  ShooterDataManagerTest() {
    // Files are only written here. The sound row with "../../buy" makes a normal load log an
    // error, which is why some tests go through Load().
    WriteTables({
        {"BattleshipData", Ships(60)},
        {"LevelData", Levels()},
        {"GiftboxData", kGiftBoxes},
        {"AdgiftboxData", R"({"1": {"Id": 1, "TopShipLevelMin": 1, "TopShipLevelMax": 13, "Money": 3, "Weight": 5}})"},
        {"MonsterData", R"({"7": {"Id": 7, "Type": 2, "_Blood": "900"}, "3": {"Id": 3, "Type": 1},
                            "5": {"Id": 5, "Type": 2, "Boss": true, "_Blood": "123456789012345678901234567890"}})"},
        {"SkillData", R"({"11": {"Id": 11, "SkillId": 1001, "Level": 1, "Data": 5},
                          "12": {"Id": 12, "SkillId": 1001, "Level": 2, "Data": 10},
                          "21": {"Id": 21, "SkillId": 1002, "Level": 1, "Data": 3}})"},
        {"RolebuffData", R"({"1": {"Id": 1, "BuffId": 1001, "BuffLevel": 1, "CD": 30},
                             "2": {"Id": 2, "BuffId": 1001, "BuffLevel": 2, "CD": 25}})"},
        {"TaskData", R"({"9": {"Id": 9, "TaskType": 10003, "TypeOrder": 2, "Reward": {"1002": 20}},
                         "8": {"Id": 8, "TaskType": 10003, "TypeOrder": 1, "Reward": {"1001": 500}}})"},
        {"FreeturntableData", R"({"1": {"Id": 1, "Weight": 10, "WeightDouble": 5},
                                  "2": {"Id": 2, "Weight": 30, "WeightDouble": 0}})"},
        {"SoundData", R"({"shot": {"Id": "shot", "FileName": "shot", "Loud": 60},
                          "buy": {"Id": "buy", "FileName": "../../buy", "Loud": 100},
                          "button": {"Id": "button", "FileName": "ui/button", "Cycle": false, "Loud": 80}})"},
        {"TextData", R"({"CoinNoEnough": {"Id": "CoinNoEnough", "Zh": " 金币不足 "},
                         "PlaceNoEnough": {"Id": "PlaceNoEnough", "Zh": "位置不够啦"}})"},
    });
  }
  // The first call loads the tables and can throw TableLoadError.
  ShooterDataManager& Data() { return ShooterDataManager::Instance(); }
  // Loads the tables and forgets the lines of the load (the refused sound name).
  void Load() {
    Data();
    log_.Clear();
  }
  // Queues the draw before the query that consumes it. A missing ship comes back as 0, which no
  // ship row uses as its id.
  int RollWith(int maxLevel, int draw, bool big = false) {
    UserInfoManager::Instance().SetMaxLevel(maxLevel);
    random_->PushInt(draw);
    const BattleshipData* ship = big ? Data().GetBigGiftBoxBattleship() : Data().GetGiftBoxBattleship();
    return ship ? ship->Id : 0;
  }
};

TEST_F(ShooterDataManagerTest, LoadsOnceWithIndexesInTableOrder) {
  // Data() has already loaded the tables by the time Init() runs, so this second call does nothing
  // and returns false.
  EXPECT_FALSE(Data().Init());
  // Sixty generated rows and the extra 10103.
  EXPECT_EQ(Data().getDict<BattleshipData>().size(), 61u);
  std::vector<int> stageOne;
  for (const LevelData* row : Data().levelDataDic().at(1)) stageOne.push_back(row->Id);
  EXPECT_EQ(stageOne, (std::vector<int>{105, 101, 103, 102, 104}));
  std::vector<int> typeTwo;
  for (const MonsterData* row : Data().monsterByTypeDic().at(2)) typeTwo.push_back(row->Id);
  EXPECT_EQ(typeTwo, (std::vector<int>{7, 5}));
  // Thirty digits do not fit a 64-bit integer, so the value has to survive as a big number.
  EXPECT_EQ(Data().getDictData<MonsterData>(5)->Blood.ToString(), "123456789012345678901234567890");
  // The generated value is level % 4, which never exceeds 3.
  EXPECT_EQ(Data().BattleshipAttackSpeedShowMax(), 3);
  // The generated value is 100 - level, highest at level 1.
  EXPECT_EQ(Data().BattleshipAttackShowMax(), 99);
  EXPECT_EQ(Data().GetLevelData(4, 1)->Monster, (IntMap{{2, 4}, {1, 6}}));

  const auto& bands = Data().giftboxDataDic();
  // Four rows make three bands, in the order in which each range first appears in the file.
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_EQ(bands[0].first, "1_5");
  EXPECT_EQ(bands[0].second.TotalWeights, 4);
  EXPECT_EQ(bands[0].second.Datas.size(), 2u);
  EXPECT_EQ(bands[1].first, "5_10");
  EXPECT_EQ(bands[2].first, "1_50");

  const auto& wheel = Data().wrapSpinWheelDatas();
  EXPECT_EQ(wheel.freeturntableDatas.size(), 2u);
  // The weights add up separately: 10 + 30 for the normal wheel and 5 + 0 for the doubled one.
  EXPECT_EQ(wheel.allWeigh, 40);
  EXPECT_EQ(wheel.doubleAllWeigh, 5);
  // The file lists type order 2 first, so the row is found by its order value and not by its
  // position.
  EXPECT_EQ(Data().GetTaskData(10003, 1)->Reward, (IntMap{{1001, 500}}));
  EXPECT_EQ(Data().GetTaskData(10003, 3), nullptr);
}

TEST_F(ShooterDataManagerTest, ShipIdByLevelTakesTheLastRow) {
  // Level 3 has the rows 10003 and 10103.
  EXPECT_EQ(Data().GetShipIdByLevel(3), 10103);
  EXPECT_EQ(Data().GetShipIdByLevel(4), 10004);
  // The table ends at level 60; an unknown level gives 0.
  EXPECT_EQ(Data().GetShipIdByLevel(70), 0);
}

TEST_F(ShooterDataManagerTest, LevelsAndStages) {
  // Clears the lines of the load, so that the empty log expected further down speaks for the
  // queries alone.
  Load();
  EXPECT_EQ(Data().GetLevelData(1, 3)->Id, 103);
  // A level past the end of a known stage is a quiet null, whereas an unknown stage also logs an
  // error.
  EXPECT_EQ(Data().GetLevelData(1, 6), nullptr);
  EXPECT_EQ(Data().GetNextLevel(1, 2)->Id, 103);
  EXPECT_EQ(Data().GetNextLevel(1, 5)->Id, 201);  // end of a stage: the next stage
  EXPECT_EQ(Data().GetNextLevel(3, 3)->Id, 401);
  EXPECT_EQ(Data().GetNextLevel(4, 1)->Id, 401);  // the last stage starts over
  EXPECT_TRUE(Data().IsPassStage(2, 10));
  EXPECT_FALSE(Data().IsPassStage(2, 9));
  // Level 5 is the first row of stage 1 in the file and still counts as its end.
  EXPECT_TRUE(Data().IsPassStage(1, 5));
  // Has to come before the query for stage 9, which writes to the log.
  EXPECT_TRUE(log_.Lines().empty()) << log_.Text();
  EXPECT_EQ(Data().GetLevelData(9, 1), nullptr);
  EXPECT_TRUE(log_.Contains("GetLevelData: there is no stage 9"));
}

// The draw counts from 1 up to the total weight of the band.
struct RollCase {
  int maxLevel;
  int draw;
  int ship;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RollCase; without it a failure would print the raw bytes of the parameter.
void PrintTo(const RollCase& c, std::ostream* os) { *os << "max level " << c.maxLevel << ", draw " << c.draw; }

// The base is a plain fixture, so the parameter comes in through WithParamInterface.
class GiftBoxRollTest : public ShooterDataManagerTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(GiftBoxRollTest, DrawsByWeightInTheFirstBandThatHoldsTheTopLevel) {
  EXPECT_EQ(RollWith(GetParam().maxLevel, GetParam().draw), GetParam().ship)
      << "max level " << GetParam().maxLevel << ", draw " << GetParam().draw;
  // The queued draw must be used up, which proves that the query really rolled.
  EXPECT_EQ(random_->PendingInts(), 0u);
}

// Top level 4 is in band 1_5: draws 1 to 3 pick row 1 and give level 4 - 0, draw 4 picks row 3 and
// gives 4 - 1 = 3. Top level 9 is in 5_10 and gives 9 - 2 = 7; 12 fits only 1_50 and stays 12.
// Level 3 yields 10003 here, unlike GetShipIdByLevel, which returns 10103.
INSTANTIATE_TEST_SUITE_P(Rolls, GiftBoxRollTest,
                         ::testing::Values(RollCase{4, 1, 10004}, RollCase{4, 3, 10004}, RollCase{4, 4, 10003},
                                           RollCase{1, 4, 10001},  // level 0 becomes 1
                                           RollCase{5, 1, 10003},  // 5 is outside 1_5: band 5_10
                                           RollCase{9, 2, 10007}, RollCase{12, 1, 10012}));

TEST_F(ShooterDataManagerTest, ATopLevelOutsideEveryBandTakesTheNearestBand) {
  // The top level is not clamped to the band: 60 - 0 gives the ship of level 60, not 50.
  EXPECT_EQ(RollWith(60, 1), 10060);  // band 1_50 is the nearest
  EXPECT_TRUE(log_.Contains("GetGiftBoxBattleship: top ship level 60 is in no band; the nearest band 1_50 is used"));
  EXPECT_EQ(RollWith(15, 1, true), 10012);  // big box band 1_13: 15 - 3
  EXPECT_TRUE(log_.Contains("GetBigGiftBoxBattleship: top ship level 15 is in no band; the nearest band 1_13 is used"));
}

TEST_F(ShooterDataManagerTest, BandOrderFollowsTheFile) {
  // A store that was already loaded would keep its old rows, so it is dropped before the files are
  // rewritten.
  SingletonRegistry::ResetAll();
  WriteTables({{"BattleshipData", Ships(60)},
               {"LevelData", Levels()},
               {"GiftboxData", R"({"9": {"Id": 9, "TopShipLevelMin": 1, "TopShipLevelMax": 50, "Money": 0, "Weight": 1},
                                   "1": {"Id": 1, "TopShipLevelMin": 1, "TopShipLevelMax": 5, "Money": 3, "Weight": 1}})"}});
  // Row 9 gives 4 - 0 = 4. Band 1_5 would have given 4 - 3 = 1, hence ship 10001.
  EXPECT_EQ(RollWith(4, 1), 10004);  // 1_50 comes first in the file
}

TEST_F(ShooterDataManagerTest, CannonTechAndHeroSkillLevels) {
  Load();
  EXPECT_EQ(Data().GetSkillData(1001, 0), nullptr);
  EXPECT_TRUE(log_.Lines().empty());  // level 0 needs no lookup
  EXPECT_EQ(Data().GetSkillData(1001, 2)->Data, 10);
  EXPECT_EQ(Data().GetSkillData(1002, 2), nullptr);
  // The key joins skill id and level, and the error names it in that form.
  EXPECT_TRUE(log_.Contains("找不到表：SkillData中的key：1002_2"));
  EXPECT_EQ(Data().GetRoleBuffData(1001, 0)->CD, 30);  // level 0 reads as 1
  EXPECT_EQ(Data().GetRoleBuffData(1001, 2)->CD, 25);
  EXPECT_EQ(Data().GetRoleBuffData(1001, 3), nullptr);
}

TEST_F(ShooterDataManagerTest, ARepeatedCompositeKeyFailsTheLoad) {
  // Replaces the file before anything has loaded it. The row ids differ; the repeat is in skill id
  // and level.
  WriteTables(
      {{"SkillData", R"({"1": {"Id": 1, "SkillId": 1001, "Level": 1}, "2": {"Id": 2, "SkillId": 1001, "Level": 1}})"}});
  // Caught by hand because the message is checked too, not just the type.
  try {
    Data();
    FAIL() << "no error";
  } catch (const TableLoadError& e) {
    EXPECT_STREQ(e.what(), "SkillData: the key 1001_1 repeats");
  }
}

TEST_F(ShooterDataManagerTest, AMissingTableStopsTheLoad) {
  // Works because the fixture has only written the files and not yet read them.
  std::filesystem::remove(resources_.Path() / "JSON" / "RolebuffData.json");
  EXPECT_THROW(Data(), TableLoadError);
  EXPECT_TRUE(log_.Contains("根据路径未找到对应表格数据:JSON/RolebuffData"));
  // A failed load leaves no half-filled store behind.
  EXPECT_FALSE(ShooterDataManager::HasInstance());
}

TEST_F(ShooterDataManagerTest, SoundsKeepTheirOrderAndLoadTheirClipsFromTheSoundFolderOnly) {
  // The clips are looked up during the load, so the files must exist before the first Data() call
  // below.
  WriteResource("Sound/shot.wav", "RIFF");
  WriteResource("buy.wav", "RIFF");  // where "../../buy" would lead from a deeper folder
  std::vector<std::string> ids, clips;
  for (const SoundData* row : Data().GetSoundList()) {
    ids.push_back(row->Id);
    // A row whose clip did not load stays in the list with a null clip.
    clips.push_back(row->audioClip ? row->audioClip->Name() : "none");
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"shot", "buy", "button"}));
  EXPECT_EQ(clips, (std::vector<std::string>{"Sound/shot", "none", "none"}));
  // The two rows without a clip fail differently: "../../buy" is refused as a name, while
  // "ui/button" is an accepted name with no file behind it.
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "refused the resource name \"../../buy\" under \"Sound/\""), 1);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "sound not found: \"Sound/ui/button\""), 1);
}

TEST_F(ShooterDataManagerTest, TextsByIdAreExactAndAMissingIdIsEmpty) {
  Load();
  // The spaces around the text belong to it and are not trimmed.
  EXPECT_EQ(TextManager::Instance().GetTextById("CoinNoEnough"), " 金币不足 ");
  EXPECT_EQ(TextManager::Instance().GetTextById("PlaceNoEnough"), "位置不够啦");
  EXPECT_EQ(TextManager::Instance().GetTextById("DiamondNoEnough"), "");
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "找不到表：TextData中的key：DiamondNoEnough"), 1);
  // The missing id is the one thing logged; the two hits add nothing.
  EXPECT_EQ(log_.Lines().size(), 1u) << log_.Text();
}

// Needs no tables, so it uses no fixture. Scheme and path are pinned, the host is not.
TEST(TextConstTest, PolicyPagesAreServedOverHttps) {
  EXPECT_TRUE(TextConst::URL_Privacy_Policy.starts_with("https://"));
  EXPECT_TRUE(TextConst::URL_Privacy_Policy.ends_with("/privacypolicy/Orbwreck/android/index.html"));
  EXPECT_TRUE(TextConst::URL_User_Agreement.starts_with("https://"));
  EXPECT_TRUE(TextConst::URL_User_Agreement.ends_with("/privacypolicy/Orbwreck/android/useragreement.html"));
}

}  // namespace
