/*
 * Converts the battle position to and from JSON; a record without `stage` or `level` leaves 1
 * there when read into a fresh object.
 */
#include "game/framework/persist/LevelInfo.h"

void to_json(engine::Json& j, const LevelInfo& info) {
  j = engine::Json{{"stage", info.stage}, {"level", info.level}, {"stageDuration", info.stageDuration}};
}

void from_json(const engine::Json& j, LevelInfo& info) {
  info.stage = j.value("stage", info.stage);
  info.level = j.value("level", info.level);
  info.stageDuration = j.value("stageDuration", info.stageDuration);
}
