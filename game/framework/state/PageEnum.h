#pragma once

// The features a task button can jump to.
enum class PageEnum {
  LuckySpin = 1,
  DoubleAttackSpeedBuff = 2,
  AutoMerge = 3,
  MainWindow = 4,
  CannonSkillLevel = 5,
  FighterWindow = 6,
  FighterSkill = 7,
};
