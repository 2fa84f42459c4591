#pragma once

#include "engine/math/Vector3.h"

// An item that sits in a board cell and can be dragged, merged with an equal item or swapped.
class IDragMergeItem {
 public:
  virtual ~IDragMergeItem() = default;
  virtual bool CanDrag() const = 0;
  virtual bool CanMerge(const IDragMergeItem& item) const = 0;
  virtual int GetItemType() const = 0;
  virtual int GetId() const = 0;
  // True when no item of the next level exists.
  virtual bool IsMaxLevel() const = 0;
  virtual engine::Vector3 GetPos() const = 0;
};
