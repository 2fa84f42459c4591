#pragma once

#include <string_view>

#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// A row of the gift-box roll: in the band [TopShipLevelMin, TopShipLevelMax) of the top ship level, a ship Money levels
// below it, with weight Weight.
struct GiftboxData : StaticData {
  static constexpr std::string_view kTypeName = "GiftboxData";

  int Id = 0;
  int TopShipLevelMin = 0;
  int TopShipLevelMax = 0;
  int Money = 0;
  int Weight = 0;

  void Bind(TableColumns& c) {
    c.Int("Id", Id);
    c.Int("TopShipLevelMin", TopShipLevelMin);
    c.Int("TopShipLevelMax", TopShipLevelMax);
    c.Int("Money", Money);
    c.Int("Weight", Weight);
  }
};
