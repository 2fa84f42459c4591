/*
 * Converts one board cell to and from JSON; saving the board applies this to its cells one by one.
 */
#include "game/framework/persist/GridPersisData.h"

void to_json(engine::Json& j, const GridPersisData& cell) {
  j = engine::Json{{"itemId", cell.itemId}, {"gridId", cell.gridId}};
}

void from_json(const engine::Json& j, GridPersisData& cell) {
  cell.itemId = j.value("itemId", cell.itemId);
  cell.gridId = j.value("gridId", cell.gridId);
}
