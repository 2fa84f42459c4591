/*
 * Holds one item row, filled through Bind; the reward maps of TaskData and ActivityData refer to
 * items by id.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// An item (currencies, boxes, ships) by item id.
struct ItemData : StaticData {
  static constexpr std::string_view kTypeName = "ItemData";

  int Id = 0;
  std::string Name;
  std::string Image;

  void Bind(TableColumns& c) {
    c.Int("Id", Id);
    c.String("Name", Name);
    c.String("Image", Image);
  }
};
