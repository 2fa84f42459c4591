#pragma once

#include <string_view>

#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// Shop limits by the player's top ship level (Id): the highest ship level bought with diamonds, a video, coins.
struct ShopData : StaticData {
  static constexpr std::string_view kTypeName = "ShopData";

  int Id = 0;
  int DiamondBuyMax = 0;
  int VRBuyMax = 0;
  int CoinBuyMax = 0;

  void Bind(TableColumns& c) {
    c.Int("Id", Id);
    c.Int("DiamondBuyMax", DiamondBuyMax);
    c.Int("VRBuyMax", VRBuyMax);
    c.Int("CoinBuyMax", CoinBuyMax);
  }
};
