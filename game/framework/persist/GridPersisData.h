#pragma once

#include "engine/core/Json.h"

// One occupied board cell as saved under "GridInfo" (the whole board is a JSON array of these).
struct GridPersisData {
  int itemId = 0;  // a ship 10001..10050 or a gift box 3001, 3002
  int gridId = 0;  // the cell

  bool operator==(const GridPersisData&) const = default;
};

void to_json(engine::Json& j, const GridPersisData& cell);
// A missing member keeps its default; a member of the wrong kind throws.
void from_json(const engine::Json& j, GridPersisData& cell);
