#pragma once

#include <cstdint>

#include "engine/core/Json.h"

// The player's place in the battle, saved under "LevelInfo"; a new player starts at stage 1, level 1.
struct LevelInfo {
  int stage = 1;
  int level = 1;
  int64_t stageDuration = 0;  // kept for the record's form; the battle never writes it

  bool operator==(const LevelInfo&) const = default;
};

void to_json(engine::Json& j, const LevelInfo& info);
// A missing member keeps its default; a member of the wrong kind throws.
void from_json(const engine::Json& j, LevelInfo& info);
