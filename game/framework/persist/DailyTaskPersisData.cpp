/*
 * Converts a task counter to and from JSON; an absent member keeps what `task` already holds, so a
 * fresh object yields index 1.
 */
#include "game/framework/persist/DailyTaskPersisData.h"

void to_json(engine::Json& j, const DailyTaskPersisData& task) {
  j = engine::Json{{"count", task.count}, {"index", task.index}, {"gained", task.gained}};
}

void from_json(const engine::Json& j, DailyTaskPersisData& task) {
  task.count = j.value("count", task.count);
  task.index = j.value("index", task.index);
  task.gained = j.value("gained", task.gained);
}
