#pragma once

#include <array>

#include "game/framework/persist/EnumNames.h"

// The three cannon techs; the values are the `SkillId`s of the tech table.
enum class CannonSkillType : int { AttackPowerMul = 1001, AttackSpeedMul = 1002, ShopPriceDiscount = 1003, End = 1004 };

constexpr std::array<EnumMember<CannonSkillType>, 4> EnumMembers(CannonSkillType) {
  return {{{CannonSkillType::AttackPowerMul, "AttackPowerMul"},
           {CannonSkillType::AttackSpeedMul, "AttackSpeedMul"},
           {CannonSkillType::ShopPriceDiscount, "ShopPriceDiscount"},
           {CannonSkillType::End, "End"}}};
}
