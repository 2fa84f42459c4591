/*
 * Gives each daily-task counter a fixed number and lists every number beside its name as text. The
 * list comes from a constexpr function chosen by the enum's type, so the enum and the list must be
 * changed together.
 */
#pragma once

#include <array>

#include "game/framework/persist/EnumNames.h"

// The fifteen daily-task counters; the values are the `TaskType`s of the task table. `End` closes the
// list and has no counter.
enum class TaskType : int {
  Loggin = 10001,
  SpinWheel = 10002,
  AttackSpeedBuff = 10003,
  AutoMerge = 10004,
  WatchVideo = 10005,
  ConsumeDiamond = 10006,
  MergeCanon = 10007,
  CannonSkillUpGrade = 10008,
  KillBoss = 10009,
  FighterUpGrade = 10010,
  CrazySkillUpGrade = 10011,
  TwinSkillUpGrade = 10012,
  LaserSkillUpGrade = 10013,
  OnlineDuration = 10014,
  SkillUpgrade = 10015,
  // One past the last counter, so a walk from 10001 up to but not including 10016 meets all
  // fifteen. A counter added at the end has to push this value up.
  End = 10016,
};

// The argument's value is ignored; its type alone selects this overload. The size counts `End` as
// well: 15 counters + 1 = 16.
constexpr std::array<EnumMember<TaskType>, 16> EnumMembers(TaskType) {
  return {{{TaskType::Loggin, "Loggin"},
           {TaskType::SpinWheel, "SpinWheel"},
           {TaskType::AttackSpeedBuff, "AttackSpeedBuff"},
           {TaskType::AutoMerge, "AutoMerge"},
           {TaskType::WatchVideo, "WatchVideo"},
           {TaskType::ConsumeDiamond, "ConsumeDiamond"},
           {TaskType::MergeCanon, "MergeCanon"},
           {TaskType::CannonSkillUpGrade, "CannonSkillUpGrade"},
           {TaskType::KillBoss, "KillBoss"},
           {TaskType::FighterUpGrade, "FighterUpGrade"},
           {TaskType::CrazySkillUpGrade, "CrazySkillUpGrade"},
           {TaskType::TwinSkillUpGrade, "TwinSkillUpGrade"},
           {TaskType::LaserSkillUpGrade, "LaserSkillUpGrade"},
           {TaskType::OnlineDuration, "OnlineDuration"},
           {TaskType::SkillUpgrade, "SkillUpgrade"},
           {TaskType::End, "End"}}};
}
