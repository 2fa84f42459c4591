/*
 * Holds the description shared by the levels of one hero skill, filled through Bind.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// The description of a hero skill (keyed by BuffId).
struct RolebuffinfoData : StaticData {
  static constexpr std::string_view kTypeName = "RolebuffinfoData";

  // Unique here because it is the key, whereas RolebuffData repeats it for each level.
  int BuffId = 0;
  std::string Name;
  std::string Image;
  std::string Info;

  void Bind(TableColumns& c) {
    c.Int("BuffId", BuffId);
    c.String("Name", Name);
    c.String("Image", Image);
    c.String("Info", Info);
  }
};
