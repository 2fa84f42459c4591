/*
 * Holds one level of one cannon technology, filled through Bind.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// A cannon-tech level (SkillId 1001..1003).
struct SkillData : StaticData {
  static constexpr std::string_view kTypeName = "SkillData";

  int Id = 0;
  // Repeated across the levels of one technology; SkillId with Level picks a step, while Id
  // identifies the row by itself.
  int SkillId = 0;
  std::string Name;
  std::string Info;
  int Level = 0;
  int Data = 0;
  int Diamond = 0;

  void Bind(TableColumns& c) {
    c.Int("Id", Id);
    c.Int("SkillId", SkillId);
    c.String("Name", Name);
    c.String("Info", Info);
    c.Int("Level", Level);
    c.Int("Data", Data);
    c.Int("Diamond", Diamond);
  }
};
