/*
 * Lets callers read a cell's kind, position and id without knowing its concrete class.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "game/gameplay/merge/GridType.h"

// A board cell.
class IGrid {
 public:
  virtual ~IGrid() = default;
  virtual GridType GetGridType() const = 0;
  virtual engine::Vector3 GetGridPos() const = 0;
  virtual int GetId() const = 0;
};
