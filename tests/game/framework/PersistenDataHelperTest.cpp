// The shared progress records and the daily reset, in a fixed zone and in zones with summer time.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/persist/ShootGamePersistenDataHelper.h"
#include "game/framework/prefs/PersistenKeys.h"
#include "game/framework/time/TimeUtils.h"
#include "tests/game/framework/ZoneFixture.h"

namespace {

using Helper = ShootGamePersistenDataHelper;
using skytest::Zone;

// Checks the progress records kept as JSON text under fixed keys, and the daily reset that clears
// some of them. The tests plant raw text in the store, set a local time in a chosen zone, call the
// helper and then compare both its answer and the text left in the store. That second look matters
// because most record getters write: where a record is missing or does not read, they store the
// default they return. The reset is decided in Init by comparing the current time with the stored
// due date, which also moves on when the reset runs.
constexpr const char* kFreshTasks =
    R"({"Loggin":{"count":0,"index":1,"gained":false},"SpinWheel":{"count":0,"index":1,"gained":false},)"
    R"("AttackSpeedBuff":{"count":0,"index":1,"gained":false},"AutoMerge":{"count":0,"index":1,"gained":false},)"
    R"("WatchVideo":{"count":0,"index":1,"gained":false},"ConsumeDiamond":{"count":0,"index":1,"gained":false},)"
    R"("MergeCanon":{"count":0,"index":1,"gained":false},"CannonSkillUpGrade":{"count":0,"index":1,"gained":false},)"
    R"("KillBoss":{"count":0,"index":1,"gained":false},"FighterUpGrade":{"count":0,"index":1,"gained":false},)"
    R"("CrazySkillUpGrade":{"count":0,"index":1,"gained":false},"TwinSkillUpGrade":{"count":0,"index":1,"gained":false},)"
    R"("LaserSkillUpGrade":{"count":0,"index":1,"gained":false},"OnlineDuration":{"count":0,"index":1,"gained":false},)"
    R"("SkillUpgrade":{"count":0,"index":1,"gained":false}})";

class PersistenDataHelperTest : public skytest::ZoneFixture {
 protected:
  // The spin counts take their defaults from this table: 3 free spins from row 25 and 5 spins by
  // video from row 27.
  PersistenDataHelperTest() {
    WriteTables({{"OtherData", R"({"25": {"Id": 25, "Data": 3}, "27": {"Id": 27, "Data": 5}})"}});
  }
};

// ---- The daily reset ----

struct Start {
  int at[5];            // local y, m, d, h, min of the start
  bool resets;          // whether this start runs the reset
  const char* nextDue;  // local time of "RestDate" afterwards
};

// The starts of a case run in order on one store, so each of them meets the due date that the one
// before it left behind.
struct ResetCase {
  const char* name;
  std::vector<Start> starts;
  // Planted once, ahead of the first start. Null leaves the key missing, as on a new installation.
  const char* storedBefore = nullptr;  // "RestDate" before the first start
};

void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

// Every case runs in every zone. The expected times are local, so one table of cases serves all
// zones.
class DailyResetTest : public PersistenDataHelperTest,
                       public ::testing::WithParamInterface<std::tuple<Zone, ResetCase>> {
 protected:
  // The zone is set before the test body runs, because the body gives its times as local ones and
  // the helper works out the due date from them.
  DailyResetTest() { UseZone(std::get<0>(GetParam())); }

  // Day-bound values a reset must clear, and the tasks with one counter raised.
  void PlantDayValues() {
    // On an empty store this getter creates the full fresh map, so the Loggin entry is there to be
    // raised. A count of 7 can't be mistaken for the 0 that a reset leaves.
    Helper::DailyTaskMap tasks = Helper::GetDailyTaskPersisData();
    tasks[TaskType::Loggin].count = 7;
    Helper::SetDailyTaskPersisData(tasks);
    store_->SetString(PersistenKeys::TaskActivityInfo, R"({"gainedRewards":[1],"activity":50})");
    // The value does not matter here, only that the key exists: a reset removes it, and the test
    // looks at its presence.
    store_->SetInt(PersistenKeys::DailyFreeSpinCount, 0);
    store_->SetInt(PersistenKeys::DailyVideoFreeSpinCount, 0);
  }
};

TEST_P(DailyResetTest, ResetsAtTheDueStartsOnly) {
  const ResetCase& c = std::get<1>(GetParam());
  if (c.storedBefore) store_->SetString(PersistenKeys::ResetDate, c.storedBefore);
  for (const Start& start : c.starts) {
    const std::string when = fmt::format("start at {}-{:02}-{:02} {:02}:{:02}", start.at[0], start.at[1], start.at[2],
                                         start.at[3], start.at[4]);
    // Planted again before each start, since a reset in the previous round has cleared the values
    // and a start without a reset must be seen to keep them.
    PlantDayValues();
    SetLocal(start.at[0], start.at[1], start.at[2], start.at[3], start.at[4]);
    Helper::Init();

    const std::string due = store_->GetString(PersistenKeys::ResetDate);
    // The first 19 characters are the local date and time. The UTC offset behind them differs
    // between zones and is left out of the comparison.
    EXPECT_EQ(due.substr(0, 19), start.nextDue) << when;
    ASSERT_TRUE(TimeUtils::ParseDateTime(due).has_value()) << due;
    // Reading the date and writing it again must give the same text, which fails if the stored
    // offset is not the one the zone has at that moment, for example across a change to summer
    // time.
    EXPECT_EQ(TimeUtils::FormatDateTime(*TimeUtils::ParseDateTime(due)), due);
    const Helper::DailyTaskMap tasks = Helper::GetDailyTaskPersisData();
    EXPECT_EQ(tasks.size(), 15u) << when;
    // The task map is rebuilt by a reset rather than removed, so it is checked by its count, while
    // the three keys below it must be gone.
    EXPECT_EQ(tasks.at(TaskType::Loggin).count, start.resets ? 0 : 7) << when;
    EXPECT_EQ(store_->Has(PersistenKeys::TaskActivityInfo), !start.resets) << when;
    EXPECT_EQ(store_->Has(PersistenKeys::DailyFreeSpinCount), !start.resets) << when;
    EXPECT_EQ(store_->Has(PersistenKeys::DailyVideoFreeSpinCount), !start.resets) << when;
  }
}

// The first reset falls due at the next midnight, each later one at 8:00 on the day after the
// start that ran it. In the first case a start at 23:30 on March 31 sets midnight; the start at
// 0:10 is past that and sets April 2, 8:00. 7:59 is then too early, while 8:00 itself counts as
// due. Nights with a clock change keep 8:00 local time although the day has 23 or 25 hours. The
// damaged date lacks its offset, so it is discarded and a reset runs at once. Three zones and
// eight cases make 24 tests.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailyResetTest,
    ::testing::Combine(::testing::Values(skytest::kUtcPlus8, skytest::kCentralEurope, skytest::kUsEastern),
                       ::testing::Values(ResetCase{"FirstMidnightThenEightOClock",
                                                   {{{2024, 3, 31, 23, 30}, true, "2024-04-01 00:00:00"},
                                                    {{2024, 4, 1, 0, 10}, true, "2024-04-02 08:00:00"},
                                                    {{2024, 4, 2, 7, 59}, false, "2024-04-02 08:00:00"},
                                                    {{2024, 4, 2, 8, 0}, true, "2024-04-03 08:00:00"}}},
                                         ResetCase{"FirstStartAtMidnightWaitsADay",
                                                   {{{2024, 5, 1, 0, 0}, true, "2024-05-02 00:00:00"},
                                                    {{2024, 5, 1, 23, 59}, false, "2024-05-02 00:00:00"},
                                                    {{2024, 5, 2, 0, 0}, true, "2024-05-03 08:00:00"}}},
                                         ResetCase{"YearEnd",
                                                   {{{2024, 12, 30, 12, 0}, true, "2024-12-31 00:00:00"},
                                                    {{2024, 12, 31, 9, 0}, true, "2025-01-01 08:00:00"},
                                                    {{2024, 12, 31, 23, 59}, false, "2025-01-01 08:00:00"},
                                                    {{2025, 1, 1, 8, 0}, true, "2025-01-02 08:00:00"}}},
                                         ResetCase{"LeapDayAndMonthEnd",
                                                   {{{2024, 2, 28, 10, 0}, true, "2024-02-29 00:00:00"},
                                                    {{2024, 2, 29, 10, 0}, true, "2024-03-01 08:00:00"},
                                                    {{2024, 3, 1, 8, 0}, true, "2024-03-02 08:00:00"}}},
                                         ResetCase{"DaysWithoutAStartPassWithoutAReset",
                                                   {{{2024, 4, 1, 10, 0}, true, "2024-04-02 00:00:00"},
                                                    {{2024, 4, 9, 15, 0}, true, "2024-04-10 08:00:00"}}},
                                         ResetCase{"SummerTimeStartsOvernight",
                                                   {{{2024, 3, 9, 10, 0}, true, "2024-03-10 00:00:00"},
                                                    {{2024, 3, 10, 7, 0}, true, "2024-03-11 08:00:00"},
                                                    {{2024, 3, 30, 9, 0}, true, "2024-03-31 08:00:00"},
                                                    {{2024, 3, 31, 7, 59}, false, "2024-03-31 08:00:00"},
                                                    {{2024, 3, 31, 8, 0}, true, "2024-04-01 08:00:00"}}},
                                         ResetCase{"SummerTimeEndsOvernight",
                                                   {{{2024, 10, 25, 9, 0}, true, "2024-10-26 00:00:00"},
                                                    {{2024, 10, 26, 9, 0}, true, "2024-10-27 08:00:00"},
                                                    {{2024, 10, 27, 7, 59}, false, "2024-10-27 08:00:00"},
                                                    {{2024, 10, 27, 8, 0}, true, "2024-10-28 08:00:00"},
                                                    {{2024, 11, 2, 9, 0}, true, "2024-11-03 08:00:00"},
                                                    {{2024, 11, 3, 7, 59}, false, "2024-11-03 08:00:00"}}},
                                         ResetCase{"ADamagedDueDateStartsOverLikeAFirstStart",
                                                   {{{2024, 4, 1, 10, 0}, true, "2024-04-02 00:00:00"}},
                                                   "2024-04-02 08:00:00"})),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

TEST_F(PersistenDataHelperTest, DueDateIsStoredWithItsOffset) {
  SetLocal(2024, 3, 31, 23, 30);
  Helper::Init();
  EXPECT_EQ(store_->GetString(PersistenKeys::ResetDate), "2024-04-01 00:00:00+08:00");
  // Text that is no date counts as no due date at all: the reset runs and the next midnight is set
  // again. As the local time is the same, the stored text must match the first one exactly.
  store_->SetString(PersistenKeys::ResetDate, "tomorrow");
  Helper::Init();
  EXPECT_EQ(store_->GetString(PersistenKeys::ResetDate), "2024-04-01 00:00:00+08:00");
  EXPECT_TRUE(log_.Contains("\"RestDate\" holds \"tomorrow\", not a date"));
}

TEST_F(PersistenDataHelperTest, MissingTaskTypesAreAddedAndTheRestKept) {
  // Seven of the fifteen types are present, with values that differ from a fresh task, so an entry
  // that was overwritten would show.
  store_->SetString(
      PersistenKeys::TaskInfo,
      R"({"Loggin":{"count":1,"index":2,"gained":false},"SpinWheel":{"count":4,"index":1,"gained":true},)"
      R"("AttackSpeedBuff":{"count":0,"index":1,"gained":false},"AutoMerge":{"count":0,"index":3,"gained":false},)"
      R"("WatchVideo":{"count":9,"index":1,"gained":false},"ConsumeDiamond":{"count":0,"index":1,"gained":false},)"
      R"("MergeCanon":{"count":12,"index":2,"gained":false}})");
  Helper::InitDailyTaskPersisData();
  const Helper::DailyTaskMap tasks = Helper::GetDailyTaskPersisData();
  ASSERT_EQ(tasks.size(), 15u);
  // The constructor takes the index first and the count second, the reverse of the stored order:
  // count 1 and index 2 become (2, 1).
  EXPECT_EQ(tasks.at(TaskType::Loggin), DailyTaskPersisData(2, 1, false));
  EXPECT_EQ(tasks.at(TaskType::SpinWheel), DailyTaskPersisData(1, 4, true));
  EXPECT_EQ(tasks.at(TaskType::MergeCanon), DailyTaskPersisData(2, 12, false));
  // The eight types that were missing from the text; together with the seven stored ones they make
  // the 15.
  for (int type = 10008; type <= 10015; ++type)
    EXPECT_EQ(tasks.at(static_cast<TaskType>(type)), DailyTaskPersisData(1, 0, false)) << type;
  // End only closes the enumeration. A loop that ran one step too far would add it to the map.
  EXPECT_FALSE(tasks.contains(TaskType::End));

  // A complete map is left as it was written.
  const std::string complete = std::string(kFreshTasks).replace(1, 0, " ");
  // The extra blank after the first brace is valid JSON but would vanish if the map were parsed
  // and written again, so equal text proves that nothing was rewritten.
  store_->SetString(PersistenKeys::TaskInfo, complete);
  Helper::InitDailyTaskPersisData();
  EXPECT_EQ(store_->GetString(PersistenKeys::TaskInfo), complete);
}

TEST_F(PersistenDataHelperTest, SpinCountsDefaultToTheTableUntilTheReset) {
  EXPECT_EQ(Helper::GetFreeSpinCount(), 3);
  EXPECT_EQ(Helper::GetFreeSpinCountByVideo(), 5);
  // Asking for a count also stores it, so from here on the stored number is used and no longer the
  // table.
  EXPECT_EQ(store_->GetInt(PersistenKeys::DailyFreeSpinCount), 3);
  EXPECT_EQ(store_->GetInt(PersistenKeys::DailyVideoFreeSpinCount), 5);
  store_->SetInt(PersistenKeys::DailyFreeSpinCount, 0);
  store_->SetInt(PersistenKeys::DailyVideoFreeSpinCount, 1);
  // A stored 0 is a used-up count and not a missing one; it must not fall back to the 3 of the
  // table.
  EXPECT_EQ(Helper::GetFreeSpinCount(), 0);
  EXPECT_EQ(Helper::GetFreeSpinCountByVideo(), 1);
  Helper::Reset();
  // The reset removes both keys, and the getters fill them from the table again.
  EXPECT_EQ(Helper::GetFreeSpinCount(), 3);
  EXPECT_EQ(Helper::GetFreeSpinCountByVideo(), 5);
}

// ---- The record getters on every kind of stored text ----

struct RecordCase {
  const char* name;
  // Only a view, so it has to point at one of the PersistenKeys constants and not at a temporary
  // string.
  std::string_view key;
  std::optional<std::string> before;  // nullopt: missing
  std::function<engine::Json()> get;  // the getter's answer as JSON
  std::string answer;
  std::optional<std::string> after;  // the key afterwards; nullopt: missing
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class RecordGetterTest : public PersistenDataHelperTest, public ::testing::WithParamInterface<RecordCase> {};

// The getter runs before the store is checked, since storing the default is part of what it does.
// Answers are compared as dumped text, so the order of the members counts too.
TEST_P(RecordGetterTest, AnswersAndStores) {
  const RecordCase& c = GetParam();
  if (c.before) store_->SetString(c.key, *c.before);
  EXPECT_EQ(c.get().dump(), c.answer);
  // The fallback text keeps a missing key apart from one that holds an empty string, which is what
  // ActivityEmptyIsLeft expects to find.
  if (c.after)
    EXPECT_EQ(store_->GetString(c.key, "<missing>"), *c.after);
  else
    EXPECT_FALSE(store_->Has(c.key));
}

// The getters return different types. These wrappers convert each answer to JSON, so that a single
// function type fits all cases.
engine::Json Grid() { return Helper::GetGridPersisDatas(); }
engine::Json Level() { return Helper::GetLevelInfo(); }
engine::Json Fighter() { return Helper::GetFighterInfo(); }
engine::Json Cannon() { return Helper::GetSkillPersisData(); }
engine::Json Tasks() { return Helper::GetDailyTaskPersisData(); }
engine::Json Activity() { return Helper::GetDailyTaskAcitiveData(); }

// These five are the defaults written out by hand, so a change to a default in the helper has to
// be repeated here. A new board is not empty: it holds one ship in cell 0.
constexpr const char* kOneShip = R"([{"itemId":10001,"gridId":0}])";
constexpr const char* kFirstLevel = R"({"stage":1,"level":1,"stageDuration":0})";
constexpr const char* kNewHero = R"({"level":1,"skillLevel":{"Crazy":0,"Twin":0,"Laser":0}})";
constexpr const char* kNoTech = R"({"AttackPowerMul":0,"AttackSpeedMul":0,"ShopPriceDiscount":0})";
constexpr const char* kNoActivity = R"({"gainedRewards":[],"activity":0})";

// The stored records differ from the defaults in every value that could be mixed up, and some are
// incomplete: the hero has no Twin entry, the tech only one type and the task map only one task.
// The getters must return them as they are. Adding missing tasks is the work of
// InitDailyTaskPersisData, not of the getter.
const std::string kBoard = R"([{"itemId":3001,"gridId":5},{"itemId":10002,"gridId":0}])";
const std::string kLevel = R"({"stage":3,"level":2,"stageDuration":0})";
const std::string kHero = R"({"level":4,"skillLevel":{"Crazy":2,"Laser":1}})";
const std::string kTech = R"({"AttackSpeedMul":3})";
const std::string kOneTask = R"({"Loggin":{"count":2,"index":1,"gained":false}})";
const std::string kActivity = R"({"gainedRewards":[1,3],"activity":40})";

// Missing, empty, broken or wrongly shaped text gives the default, which is also written back.
// Reading is all or nothing: the unknown skill "Rage" costs the hero his level 4, and a stage
// given as "3" in quotes drops the whole level record. An empty list is a valid board and stays
// empty, unlike empty text. The activity record is the exception: its getter answers with the
// default but leaves the store untouched, be it missing, empty or broken.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordGetterTest,
    ::testing::Values(
        RecordCase{"GridMissing", PersistenKeys::GridInfo, std::nullopt, Grid, kOneShip, kOneShip},
        RecordCase{"GridEmpty", PersistenKeys::GridInfo, "", Grid, kOneShip, kOneShip},
        RecordCase{"GridBroken", PersistenKeys::GridInfo, "[{\"itemId\":", Grid, kOneShip, kOneShip},
        RecordCase{"GridNotAList", PersistenKeys::GridInfo, R"({"itemId":10003,"gridId":1})", Grid, kOneShip, kOneShip},
        RecordCase{"GridEmptyBoardIsABoard", PersistenKeys::GridInfo, "[]", Grid, "[]", "[]"},
        RecordCase{"GridStored", PersistenKeys::GridInfo, kBoard, Grid, kBoard, kBoard},
        RecordCase{"LevelMissing", PersistenKeys::LevelInfo, std::nullopt, Level, kFirstLevel, kFirstLevel},
        RecordCase{"LevelEmpty", PersistenKeys::LevelInfo, "", Level, kFirstLevel, kFirstLevel},
        RecordCase{"LevelNull", PersistenKeys::LevelInfo, "null", Level, kFirstLevel, kFirstLevel},
        RecordCase{"LevelWrongKind", PersistenKeys::LevelInfo, R"({"stage":"3","level":2})", Level, kFirstLevel,
                   kFirstLevel},
        RecordCase{"LevelStored", PersistenKeys::LevelInfo, kLevel, Level, kLevel, kLevel},
        RecordCase{"FighterMissing", PersistenKeys::Fighter, std::nullopt, Fighter, kNewHero, kNewHero},
        RecordCase{"FighterEmpty", PersistenKeys::Fighter, "", Fighter, kNewHero, kNewHero},
        RecordCase{"FighterUnknownSkill", PersistenKeys::Fighter, R"({"level":4,"skillLevel":{"Rage":2}})", Fighter,
                   kNewHero, kNewHero},
        RecordCase{"FighterStored", PersistenKeys::Fighter, kHero, Fighter, kHero, kHero},
        RecordCase{"CannonMissing", PersistenKeys::CannonSkill, std::nullopt, Cannon, kNoTech, kNoTech},
        RecordCase{"CannonEmpty", PersistenKeys::CannonSkill, "", Cannon, kNoTech, kNoTech},
        RecordCase{"CannonNotAnObject", PersistenKeys::CannonSkill, "[1,2]", Cannon, kNoTech, kNoTech},
        RecordCase{"CannonStored", PersistenKeys::CannonSkill, kTech, Cannon, kTech, kTech},
        RecordCase{"TasksMissing", PersistenKeys::TaskInfo, std::nullopt, Tasks, kFreshTasks, kFreshTasks},
        RecordCase{"TasksEmpty", PersistenKeys::TaskInfo, "", Tasks, kFreshTasks, kFreshTasks},
        RecordCase{"TasksBroken", PersistenKeys::TaskInfo, "oops", Tasks, kFreshTasks, kFreshTasks},
        RecordCase{"TasksStored", PersistenKeys::TaskInfo, kOneTask, Tasks, kOneTask, kOneTask},
        RecordCase{"ActivityMissingIsNotCreated", PersistenKeys::TaskActivityInfo, std::nullopt, Activity, kNoActivity,
                   std::nullopt},
        RecordCase{"ActivityEmptyIsLeft", PersistenKeys::TaskActivityInfo, "", Activity, kNoActivity, ""},
        RecordCase{"ActivityBrokenIsLeft", PersistenKeys::TaskActivityInfo, "{bad", Activity, kNoActivity, "{bad"},
        RecordCase{"ActivityStored", PersistenKeys::TaskActivityInfo, kActivity, Activity, kActivity, kActivity}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersistenDataHelperTest, SettersStoreWhatGettersReadBack) {
  // The first number is the item and the second the cell, as the stored text below shows.
  Helper::SetGridPersisDatas({{10005, 3}, {3002, 7}});
  Helper::SetLevelInfo({4, 9, 0});
  FighterPersistenInfo hero;
  hero.level = 12;
  // Only Twin is set. Crazy and Laser appear as 0 in the stored text because a new record already
  // carries all three skills.
  hero.skillLevel[FighterSkillType::Twin] = 3;
  Helper::SetFighterPersistenInfo(hero);
  // The map is stored with just the entry it was given; the other two skill types are not filled
  // in, neither on writing nor on reading.
  Helper::SetSkillPersisData({{CannonSkillType::ShopPriceDiscount, 2}});

  EXPECT_EQ(store_->GetString(PersistenKeys::GridInfo), R"([{"itemId":10005,"gridId":3},{"itemId":3002,"gridId":7}])");
  EXPECT_EQ(Helper::GetGridPersisDatas(), (std::vector<GridPersisData>{{10005, 3}, {3002, 7}}));
  EXPECT_EQ(Helper::GetLevelInfo(), (LevelInfo{4, 9, 0}));
  EXPECT_EQ(Helper::GetFighterInfo(), hero);
  // The text is compared as well as the record read back. A setter and getter that shared the same
  // wrong member name would agree with each other, but not with this text.
  EXPECT_EQ(store_->GetString(PersistenKeys::Fighter), R"({"level":12,"skillLevel":{"Crazy":0,"Twin":3,"Laser":0}})");
  EXPECT_EQ(Helper::GetSkillPersisData(), (Helper::CannonSkillMap{{CannonSkillType::ShopPriceDiscount, 2}}));
}

TEST_F(PersistenDataHelperTest, ARecordThatDoesNotReadIsLoggedWhenReplaced) {
  // Two ways of being unreadable with two different messages: empty text holds no record, while a
  // lone brace is a record that fails to parse.
  store_->SetString(PersistenKeys::LevelInfo, "");
  store_->SetString(PersistenKeys::Fighter, "{");
  // The answers are dropped on purpose; the calls are made for the log lines they cause when the
  // default replaces the stored text.
  Helper::GetLevelInfo();
  Helper::GetFighterInfo();
  EXPECT_TRUE(log_.Contains("\"LevelInfo\" holds no record; it starts over from its default"));
  EXPECT_TRUE(log_.Contains("the record under \"Fighter\" does not read"));
}

}  // namespace
