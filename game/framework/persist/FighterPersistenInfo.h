#pragma once

#include <map>

#include "engine/core/Json.h"
#include "game/framework/persist/FighterSkillType.h"

// The hero's saved progress under "Fighter": its level and each skill's level (0: not unlocked). A
// new player's hero is level 1 with the three skills at 0.
struct FighterPersistenInfo {
  int level = 1;
  std::map<FighterSkillType, int> skillLevel{
      {FighterSkillType::Crazy, 0}, {FighterSkillType::Twin, 0}, {FighterSkillType::Laser, 0}};

  bool operator==(const FighterPersistenInfo&) const = default;
};

void to_json(engine::Json& j, const FighterPersistenInfo& info);
// A missing member keeps its default; a member of the wrong kind or an unknown skill name throws.
void from_json(const engine::Json& j, FighterPersistenInfo& info);
