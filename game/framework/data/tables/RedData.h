/*
 * Holds one red-packet row, filled through Bind.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// A red-packet row (loaded; nothing reads it).
struct RedData : StaticData {
  static constexpr std::string_view kTypeName = "RedData";

  int Id = 0;
  std::string Name;
  // Bound with Float, so the amount may have a fraction; Money in GiftboxData is an int with
  // another meaning.
  float Money = 0.0f;
  bool Show = false;
  int NewUser = 0;

  void Bind(TableColumns& c) {
    c.Int("Id", Id);
    c.String("Name", Name);
    c.Float("Money", Money);
    c.Bool("Show", Show);
    c.Int("NewUser", NewUser);
  }
};
