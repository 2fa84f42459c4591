/*
 * Holds one level of one hero skill, filled through Bind.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// A hero-skill level (BuffId 1001..1003).
struct RolebuffData : StaticData {
  static constexpr std::string_view kTypeName = "RolebuffData";

  int Id = 0;
  // Rows of one skill share a BuffId and differ in BuffLevel, so finding a level takes both
  // values, while Id names the single row. RolebuffinfoData holds the skill's description under
  // the same BuffId.
  int BuffLevel = 0;
  int BuffId = 0;
  std::string Name;
  int Time = 0;
  float Attack = 0.0f;
  float Speed = 0.0f;
  int CD = 0;  // cooldown in seconds
  int UpgradeLevel = 0;
  int Data = 0;

  void Bind(TableColumns& c) {
    c.Int("Id", Id);
    c.Int("BuffLevel", BuffLevel);
    c.Int("BuffId", BuffId);
    c.String("Name", Name);
    c.Int("Time", Time);
    c.Float("Attack", Attack);
    c.Float("Speed", Speed);
    c.Int("CD", CD);
    c.Int("UpgradeLevel", UpgradeLevel);
    c.Int("Data", Data);
  }
};
