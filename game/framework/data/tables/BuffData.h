/*
 * Holds one buff row, filled column by column through Bind.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// A timed buff: 1001 auto-merge, 1002 double attack speed, 1003 UFO income.
struct BuffData : StaticData {
  static constexpr std::string_view kTypeName = "BuffData";

  int Id = 0;
  std::string Name;
  int Time = 0;
  int Diamond = 0;
  // Bound as a bool here, although ActivityData binds its "VR" column as an int; a cell of the
  // wrong kind fails the whole table.
  bool VR = false;
  int UpgradeData = 0;

  void Bind(TableColumns& c) {
    c.Int("Id", Id);
    c.String("Name", Name);
    c.Int("Time", Time);
    c.Int("Diamond", Diamond);
    c.Bool("VR", VR);
    c.Int("UpgradeData", UpgradeData);
  }
};
