#pragma once

#include <vector>

#include "game/framework/data/tables/AdgiftboxData.h"

// The big-gift-box rows of one band of top ship levels, in table order, with the sum of their weights.
struct WrapBigGiftBoxData {
  std::vector<const AdgiftboxData*> Datas;
  int TotalWeights = 0;
};
