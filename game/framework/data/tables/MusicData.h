/*
 * Holds one music row, filled through Bind.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// A music row; no table of it is loaded.
struct MusicData : StaticData {
  static constexpr std::string_view kTypeName = "MusicData";

  // A text id, as in SoundData and TextData, so the row suits a string-keyed table, not an
  // int-keyed one.
  std::string Id;
  std::string FileName;
  int Loud = 0;
  bool Cycle = false;

  void Bind(TableColumns& c) {
    c.String("Id", Id);
    c.String("FileName", FileName);
    c.Int("Loud", Loud);
    c.Bool("Cycle", Cycle);
  }
};
