/*
 * Holds one cash-out task row, filled through Bind.
 */
#pragma once

#include <string_view>

#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// A cash-out task row (keyed by id).
struct RedcointaskData : StaticData {
  static constexpr std::string_view kTypeName = "RedcointaskData";

  int id = 0;
  int amount = 0;
  int BattleshipLevel = 0;
  int RoleLevel = 0;

  void Bind(TableColumns& c) {
    // "id" and "amount" are lower case, unlike the two columns after them, and must match the
    // table's header.
    c.Int("id", id);
    c.Int("amount", amount);
    c.Int("BattleshipLevel", BattleshipLevel);
    c.Int("RoleLevel", RoleLevel);
  }
};
