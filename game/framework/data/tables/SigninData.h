/*
 * Holds one sign-in reward row, filled through Bind.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// A sign-in day (loaded; nothing reads it).
struct SigninData : StaticData {
  static constexpr std::string_view kTypeName = "SigninData";

  int Id = 0;
  // Day is text, so it can't serve as a number without conversion; Id is the int that identifies
  // the row.
  std::string Day;
  std::string Name;
  int Item = 0;
  float Count = 0.0f;

  void Bind(TableColumns& c) {
    c.Int("Id", Id);
    c.String("Day", Day);
    c.String("Name", Name);
    c.Int("Item", Item);
    c.Float("Count", Count);
  }
};
