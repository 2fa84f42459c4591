/*
 * Holds one text row, filled through Bind.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// A player-facing text by string id.
struct TextData : StaticData {
  static constexpr std::string_view kTypeName = "TextData";

  // The id is a string, so lookups go through the string-keyed tables.
  std::string Id;
  std::string Zh;

  void Bind(TableColumns& c) {
    c.String("Id", Id);
    c.String("Zh", Zh);
  }
};
