/*
 * Converts the activity record to and from JSON; both functions must use the same member names, or
 * saved progress would read back as missing.
 */
#include "game/framework/persist/DailyTaskActivePersisData.h"

void to_json(engine::Json& j, const DailyTaskActivePersisData& data) {
  j = engine::Json{{"gainedRewards", data.gainedRewards}, {"activity", data.activity}};
}

void from_json(const engine::Json& j, DailyTaskActivePersisData& data) {
  data.gainedRewards = j.value("gainedRewards", data.gainedRewards);
  data.activity = j.value("activity", data.activity);
}
