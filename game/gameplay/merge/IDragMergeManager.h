#pragma once

namespace engine {
class Transform;
}
class BaseDragMergeItem;
class BaseGrid;

// A board: its cells, the layers that hold dragged and merging items, and its saving.
class IDragMergeManager {
 public:
  virtual ~IDragMergeManager() = default;
  // A drop lands only on a cell whose squared distance to the item is below this (world units).
  virtual float MergeThreholdSqr() const = 0;
  virtual BaseGrid* GetFoundNearestGrid(const BaseDragMergeItem& item) const = 0;
  virtual BaseGrid* GetBelongGrid(const BaseDragMergeItem& item) const = 0;
  virtual engine::Transform* GetDragginTran() const = 0;
  virtual engine::Transform* GetMerginTran() const = 0;
  virtual void Save() = 0;
};
