#pragma once

#include "game/framework/events/EventArgs.h"

// The board item of a ship-drag event.
struct ShipArgs : EventArgs {
  explicit ShipArgs(int id_) : id(id_) {}
  // Item id of the dragged ship (10001..10050).
  int id = 0;
};
