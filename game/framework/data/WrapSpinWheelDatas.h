#pragma once

#include <vector>

#include "game/framework/data/tables/FreeturntableData.h"

// The spin wheel's prizes in table order, with the sums of their weights for a normal and a doubled
// spin.
struct WrapSpinWheelDatas {
  std::vector<const FreeturntableData*> freeturntableDatas;
  int allWeigh = 0;
  int doubleAllWeigh = 0;
};
