#pragma once

#include "engine/core/Json.h"

// Today's counter of one daily-task type, saved in "TaskInfo".
struct DailyTaskPersisData {
  int count = 0;        // progress; never falls during the day
  int index = 1;        // the place of the type's current goal in its chain, from 1
  bool gained = false;  // the chain's last goal was claimed

  DailyTaskPersisData() = default;
  DailyTaskPersisData(int index, int count, bool gained) : count(count), index(index), gained(gained) {}

  bool operator==(const DailyTaskPersisData&) const = default;
};

void to_json(engine::Json& j, const DailyTaskPersisData& task);
// A missing member keeps its default; a member of the wrong kind throws.
void from_json(const engine::Json& j, DailyTaskPersisData& task);
