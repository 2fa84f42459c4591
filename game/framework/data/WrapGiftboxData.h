#pragma once

#include <vector>

#include "game/framework/data/tables/GiftboxData.h"

// The gift-box rows of one band of top ship levels, in table order, with the sum of their weights.
struct WrapGiftboxData {
  std::vector<const GiftboxData*> Datas;
  int TotalWeights = 0;
};
