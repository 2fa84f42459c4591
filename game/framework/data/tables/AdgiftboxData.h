#pragma once

#include <string_view>

#include "game/framework/data/tables/GiftboxData.h"

// A row of the big-gift-box roll; the columns of GiftboxData, in a table of its own.
struct AdgiftboxData : GiftboxData {
  static constexpr std::string_view kTypeName = "AdgiftboxData";
};
