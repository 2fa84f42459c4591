#pragma once

#include <vector>

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "game/gameplay/merge/BaseGrid.h"
#include "game/gameplay/merge/IDragMergeManager.h"

// The generic board: cells in board order, the nearest-cell search and the placing of an item in a
// cell. Concrete boards give the cells, the layers and the saving.
class BaseDragMergeManager : public engine::Behavior, public IDragMergeManager {
 public:
  float MergeThreholdSqr() const override { return 100.0f; }
  // Every cell of the board, in board order.
  virtual const std::vector<engine::Ref<BaseGrid>>& GetGrids() const;
  engine::Transform* GetDragginTran() const override { return nullptr; }
  engine::Transform* GetMerginTran() const override { return nullptr; }
  void Save() override {}

  // The nearest cell strictly within the threshold; the earlier cell wins a tie; null when none.
  BaseGrid* GetFoundNearestGrid(const BaseDragMergeItem& item) const override;
  // The first cell, in board order, that holds the item.
  BaseGrid* GetBelongGrid(const BaseDragMergeItem& item) const override;
  // Makes the item a child of the cell, at its origin and of its size. The cell's `item` is not set.
  static void PlaceItemToGrid(BaseDragMergeItem& item, const BaseGrid& grid);
};
