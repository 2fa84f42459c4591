#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "game/framework/persist/CannonSkillType.h"
#include "game/framework/persist/DailyTaskActivePersisData.h"
#include "game/framework/persist/DailyTaskPersisData.h"
#include "game/framework/persist/FighterPersistenInfo.h"
#include "game/framework/persist/GridPersisData.h"
#include "game/framework/persist/LevelInfo.h"
#include "game/framework/persist/TaskType.h"
#include "game/framework/prefs/PrefsUtils.h"
#include "game/framework/time/DateTime.h"

// The player's shared progress records in the settings store, and the daily reset of the day-bound
// ones. Every getter reads the record afresh: changing what it returns changes nothing until the
// matching setter stores it. A record key that holds no record (the empty text, or text that is not
// the record's JSON) reads as the record's default, which the getters that create their key store.
class ShootGamePersistenDataHelper : public PrefsUtils {
 public:
  using DailyTaskMap = std::map<TaskType, DailyTaskPersisData>;
  using CannonSkillMap = std::map<CannonSkillType, int>;

  // The daily reset, once per start (after the board is filled, before the daily tasks start). The
  // first reset falls due at the first midnight after the first start; each reset that runs schedules
  // the next at 08:00 of the day after. "RestDate" holds the due instant in TimeUtils' text form.
  static void Init();
  // The next calendar day after today, at `hour`:00:00 local time.
  static DateTime GetNextDay(int hour);
  // Deletes the day-bound keys: the daily tasks, the activity, the two spin counters.
  static void Reset();
  // Adds a fresh entry (count 0, index 1, not gained) for each task type missing from "TaskInfo", and
  // stores the map when it added one.
  static void InitDailyTaskPersisData();

  static DailyTaskMap GetDailyTaskPersisData();
  static void SetDailyTaskPersisData(const DailyTaskMap& data);
  // The stored activity record, or a fresh one; never creates the key.
  static DailyTaskActivePersisData GetDailyTaskAcitiveData();

  // Free spins left today; `OtherData` row 25 when unset.
  static int GetFreeSpinCount();
  // Spins that may still be bought with a video today; `OtherData` row 27 when unset.
  static int GetFreeSpinCountByVideo();

  // The three cannon techs at level 0.
  static CannonSkillMap GetDefaultSkillPersisData();
  static CannonSkillMap GetSkillPersisData();
  static void SetSkillPersisData(const CannonSkillMap& data);

  static FighterPersistenInfo GetFighterInfo();
  static void SetFighterPersistenInfo(const FighterPersistenInfo& fighterPersistenInfo);

  static LevelInfo GetLevelInfo();
  static void SetLevelInfo(const LevelInfo& levelInfo);

  // The saved board; one ship 10001 on cell 0 until a board is saved.
  static std::vector<GridPersisData> GetGridPersisDatas();
  static void SetGridPersisDatas(const std::vector<GridPersisData>& data);

 private:
  // The record under `key`; nullopt when the key is missing (without creating it) or holds no record.
  template <class T>
  static std::optional<T> ReadRecord(std::string_view key);
  // The record under `key`, or `fallback`, which is then stored.
  template <class T>
  static T ReadOrStore(std::string_view key, T fallback);
  // Schedules the next reset at `hour` of the day after today and runs the reset.
  static void ResetAndScheduleNext(int hour);
  // `stored` (or an empty map) with an entry for every task type, stored when entries were added.
  static DailyTaskMap CompleteDailyTasks(std::optional<DailyTaskMap> stored);
};
