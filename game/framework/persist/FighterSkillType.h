#pragma once

#include <array>

#include "game/framework/persist/EnumNames.h"

// The hero's three skills; the values are the `BuffId`s of the skill tables.
enum class FighterSkillType : int { Crazy = 1001, Twin = 1002, Laser = 1003, End = 1004 };

constexpr std::array<EnumMember<FighterSkillType>, 4> EnumMembers(FighterSkillType) {
  return {{{FighterSkillType::Crazy, "Crazy"},
           {FighterSkillType::Twin, "Twin"},
           {FighterSkillType::Laser, "Laser"},
           {FighterSkillType::End, "End"}}};
}
