#pragma once

#include <string_view>

#include "game/framework/data/IntMap.h"
#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// An activity chest of the daily tasks.
struct ActivityData : StaticData {
  static constexpr std::string_view kTypeName = "ActivityData";

  int Id = 0;
  int Activity = 0;
  IntMap Reward;  // item id to count
  int VR = 0;

  void Bind(TableColumns& c) {
    c.Int("Id", Id);
    c.Int("Activity", Activity);
    c.Map("Reward", Reward);
    c.Int("VR", VR);
  }
};
