#pragma once

#include <vector>

#include "engine/core/Json.h"

// Today's activity, saved under "TaskActivityInfo": the chests claimed and the points earned.
struct DailyTaskActivePersisData {
  std::vector<int> gainedRewards;
  int activity = 0;

  bool operator==(const DailyTaskActivePersisData&) const = default;
};

void to_json(engine::Json& j, const DailyTaskActivePersisData& data);
// A missing member keeps its default; a member of the wrong kind throws.
void from_json(const engine::Json& j, DailyTaskActivePersisData& data);
