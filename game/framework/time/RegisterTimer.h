#pragma once

#include <array>

#include "game/framework/persist/EnumNames.h"

// The countdowns the game registers by name: the hero's skill cooldowns. A member's name is its
// timer's label and settings key; all of them are temporary (they end with the run of the game).
enum class RegisterTimer : int { Skill_Crazy = 0, Skill_Twin = 1, Skill_Laser = 2 };

constexpr std::array<EnumMember<RegisterTimer>, 3> EnumMembers(RegisterTimer) {
  return {{{RegisterTimer::Skill_Crazy, "Skill_Crazy"},
           {RegisterTimer::Skill_Twin, "Skill_Twin"},
           {RegisterTimer::Skill_Laser, "Skill_Laser"}}};
}
