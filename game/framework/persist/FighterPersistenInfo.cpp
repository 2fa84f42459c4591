/*
 * Converts the hero's record to and from JSON; `skillLevel` is an object keyed by skill names, and
 * a stored one replaces the default map whole.
 */
#include "game/framework/persist/FighterPersistenInfo.h"

void to_json(engine::Json& j, const FighterPersistenInfo& info) {
  j = engine::Json{{"level", info.level}, {"skillLevel", info.skillLevel}};
}

void from_json(const engine::Json& j, FighterPersistenInfo& info) {
  info.level = j.value("level", info.level);
  info.skillLevel = j.value("skillLevel", info.skillLevel);
}
