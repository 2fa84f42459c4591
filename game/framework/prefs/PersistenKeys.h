#pragma once

#include <string_view>

// Settings-store keys shared by several parts of the game. Each owner of a key that nobody else reads
// names it itself.
struct PersistenKeys {
  static constexpr std::string_view ResetDate = "RestDate";
  static constexpr std::string_view GridInfo = "GridInfo";
  static constexpr std::string_view LevelInfo = "LevelInfo";
  static constexpr std::string_view LevelDuration = "LevelDuration";
  // Followed by the ship id in decimal ("ShipPrize10001").
  static constexpr std::string_view ShipPrize = "ShipPrize";
  static constexpr std::string_view MaxLevel = "MaxLevel";
  static constexpr std::string_view ShipLevelUpDuration = "ShipLevelUpDuration";
  static constexpr std::string_view Fighter = "Fighter";
  static constexpr std::string_view CannonSkill = "CannonSkill";
  static constexpr std::string_view DoubleAttackCurTimeTick = "DoubleAttackCurTimeTick";
  static constexpr std::string_view TaskInfo = "TaskInfo";
  static constexpr std::string_view TaskActivityInfo = "TaskActivityInfo";
  static constexpr std::string_view DailyFreeSpinCount = "DailyFreeSpinCount";
  static constexpr std::string_view DailyVideoFreeSpinCount = "DailyVideoFreeSpinCount";
  static constexpr std::string_view FreeSpinNextMul = "FreeSpinNextMul";
  static constexpr std::string_view GuideStep = "GuideStep";
};
