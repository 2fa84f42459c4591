/*
 * Keeps the player's saved records under fixed keys and starts the daily ones over when their time
 * has come. `Init` compares the stored reset date with the current time, clears the daily keys
 * when that date is missing or reached, and completes the task table. The lasting records (cannon
 * skills, hero, level, board) store their default on the first read, while the spin counts and the
 * activity record fall back without writing. Setters replace a whole record, so a partial change
 * means reading, editing and writing back.
 */
#include "game/framework/persist/ShootGamePersistenDataHelper.h"

#include "engine/core/Log.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/prefs/PersistenKeys.h"
#include "game/framework/time/TimeUtils.h"

namespace {

constexpr TaskType kFirstTask = TaskType::Loggin;
constexpr TaskType kLastTask = TaskType::SkillUpgrade;

// A missing table row counts as 0, which then becomes the fallback of the spin counts.
int OtherDataValue(int id) {
  const OtherData* row = ShooterDataManager::Instance().getDictData<OtherData>(id);
  return row ? row->Data : 0;
}

}  // namespace

template <class T>
std::optional<T> ShootGamePersistenDataHelper::ReadRecord(std::string_view key) {
  if (!IsExist(key)) return std::nullopt;
  return GetObject<T>(key);
}

template <class T>
T ShootGamePersistenDataHelper::ReadOrStore(std::string_view key, T fallback) {
  if (std::optional<T> stored = ReadRecord<T>(key)) return *std::move(stored);
  // No record was read, so a key that still exists holds something unusable; this is logged before
  // the default overwrites it.
  if (IsExist(key))
    engine::Log::Warningf("ShootGamePersistenDataHelper: \"{}\" holds no record; it starts over from its default", key);
  SetObject(key, fallback);
  return fallback;
}

// A first start on Monday at 14:00 sets the reset to Tuesday 00:00. A start on Tuesday at 09:00 is
// past it, so it resets and sets Wednesday 08:00. The new date counts from now, so a long absence
// causes one reset, not one per day missed.
void ShootGamePersistenDataHelper::Init() {
  const std::string text = GetString(PersistenKeys::ResetDate, "");
  const std::optional<DateTime> due = TimeUtils::ParseDateTime(text);
  if (!due) {
    // The first start; a damaged date starts over the same way.
    if (!text.empty())
      engine::Log::Warningf(
          "ShootGamePersistenDataHelper: \"{}\" holds \"{}\", not a date; the daily reset starts over",
          PersistenKeys::ResetDate, text);
    ResetAndScheduleNext(0);
  } else if (TimeUtils::Now() < *due) {
    InitDailyTaskPersisData();
  } else {
    ResetAndScheduleNext(8);
  }
}

// The task table must be filled after `Reset`, which would otherwise delete it again.
void ShootGamePersistenDataHelper::ResetAndScheduleNext(int hour) {
  SetString(PersistenKeys::ResetDate, TimeUtils::FormatDateTime(GetNextDay(hour)));
  Reset();
  InitDailyTaskPersisData();
}

// Sets calendar fields in local time instead of adding 24 hours, so the time of the call does not
// matter: Monday 23:50 with hour 8 gives Tuesday 08:00:00.
DateTime ShootGamePersistenDataHelper::GetNextDay(int hour) {
  engine::LocalDateTime next = TimeUtils::ToLocal(TimeUtils::Now());
  ++next.day;  // FromLocal carries the day over into the next month and year
  next.hour = hour;
  next.minute = 0;
  next.second = 0;
  return TimeUtils::FromLocal(next);
}

// Deleting the keys, rather than writing zeros, lets the getters fall back to the table's spin
// counts and to empty records. Lasting progress is not touched.
void ShootGamePersistenDataHelper::Reset() {
  DeleteKey(PersistenKeys::DailyFreeSpinCount);
  DeleteKey(PersistenKeys::DailyVideoFreeSpinCount);
  DeleteKey(PersistenKeys::TaskActivityInfo);
  DeleteKey(PersistenKeys::TaskInfo);
}

ShootGamePersistenDataHelper::DailyTaskMap ShootGamePersistenDataHelper::CompleteDailyTasks(
    std::optional<DailyTaskMap> stored) {
  DailyTaskMap tasks = std::move(stored).value_or(DailyTaskMap{});
  bool added = false;
  // Walks the enum by number, so a task type outside the two bounds gets no entry. `try_emplace`
  // adds index 1, count 0, not claimed, and leaves existing counters alone; the table is saved
  // only if something was added.
  for (int type = static_cast<int>(kFirstTask); type <= static_cast<int>(kLastTask); ++type)
    added |= tasks.try_emplace(static_cast<TaskType>(type), 1, 0, false).second;
  if (added) SetObject(PersistenKeys::TaskInfo, tasks);
  return tasks;
}

void ShootGamePersistenDataHelper::InitDailyTaskPersisData() {
  CompleteDailyTasks(ReadRecord<DailyTaskMap>(PersistenKeys::TaskInfo));
}

// A stored table is returned as it is; types it lacks are added by `Init`, not here. Without a
// table, a full one is built and saved.
ShootGamePersistenDataHelper::DailyTaskMap ShootGamePersistenDataHelper::GetDailyTaskPersisData() {
  if (std::optional<DailyTaskMap> stored = ReadRecord<DailyTaskMap>(PersistenKeys::TaskInfo)) return *stored;
  return CompleteDailyTasks(std::nullopt);
}

void ShootGamePersistenDataHelper::SetDailyTaskPersisData(const DailyTaskMap& data) {
  SetObject(PersistenKeys::TaskInfo, data);
}

DailyTaskActivePersisData ShootGamePersistenDataHelper::GetDailyTaskAcitiveData() {
  return ReadRecord<DailyTaskActivePersisData>(PersistenKeys::TaskActivityInfo).value_or(DailyTaskActivePersisData{});
}

// With no count saved since the last reset, the value comes from the data table, so a reset need
// not write one.
int ShootGamePersistenDataHelper::GetFreeSpinCount() {
  return GetInt(PersistenKeys::DailyFreeSpinCount, OtherDataValue(25));
}

int ShootGamePersistenDataHelper::GetFreeSpinCountByVideo() {
  return GetInt(PersistenKeys::DailyVideoFreeSpinCount, OtherDataValue(27));
}

ShootGamePersistenDataHelper::CannonSkillMap ShootGamePersistenDataHelper::GetDefaultSkillPersisData() {
  return {{CannonSkillType::AttackPowerMul, 0},
          {CannonSkillType::AttackSpeedMul, 0},
          {CannonSkillType::ShopPriceDiscount, 0}};
}

ShootGamePersistenDataHelper::CannonSkillMap ShootGamePersistenDataHelper::GetSkillPersisData() {
  return ReadOrStore(PersistenKeys::CannonSkill, GetDefaultSkillPersisData());
}

void ShootGamePersistenDataHelper::SetSkillPersisData(const CannonSkillMap& data) {
  SetObject(PersistenKeys::CannonSkill, data);
}

FighterPersistenInfo ShootGamePersistenDataHelper::GetFighterInfo() {
  return ReadOrStore(PersistenKeys::Fighter, FighterPersistenInfo{});
}

void ShootGamePersistenDataHelper::SetFighterPersistenInfo(const FighterPersistenInfo& fighterPersistenInfo) {
  SetObject(PersistenKeys::Fighter, fighterPersistenInfo);
}

LevelInfo ShootGamePersistenDataHelper::GetLevelInfo() { return ReadOrStore(PersistenKeys::LevelInfo, LevelInfo{}); }

void ShootGamePersistenDataHelper::SetLevelInfo(const LevelInfo& levelInfo) {
  SetObject(PersistenKeys::LevelInfo, levelInfo);
}

std::vector<GridPersisData> ShootGamePersistenDataHelper::GetGridPersisDatas() {
  // The first board has one item, 10001, in cell 0.
  return ReadOrStore(PersistenKeys::GridInfo, std::vector<GridPersisData>{{10001, 0}});
}

void ShootGamePersistenDataHelper::SetGridPersisDatas(const std::vector<GridPersisData>& data) {
  SetObject(PersistenKeys::GridInfo, data);
}
