/*
 * Holds one daily task with its target, reward and place in a chain, filled through Bind.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/framework/data/IntMap.h"
#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// A daily task: TypeOrder is its place in the chain of its TaskType (10001..10015).
struct TaskData : StaticData {
  static constexpr std::string_view kTypeName = "TaskData";

  int Id = 0;
  int Order = 0;
  bool Online = false;
  // Position within one TaskType only, so tasks of different types can share a TypeOrder.
  int TypeOrder = 0;
  std::string Info;
  int TaskType = 0;
  int Data = 0;
  // Read from a JSON object with decimal member names: {"2": 100} gives 100 of item 2.
  IntMap Reward;  // item id to count
  int Activity = 0;
  int JumpPop = 0;
  std::string JumpPopInfo;

  void Bind(TableColumns& c) {
    c.Int("Id", Id);
    c.Int("Order", Order);
    c.Bool("Online", Online);
    c.Int("TypeOrder", TypeOrder);
    c.String("Info", Info);
    c.Int("TaskType", TaskType);
    c.Int("Data", Data);
    c.Map("Reward", Reward);
    c.Int("Activity", Activity);
    c.Int("JumpPop", JumpPop);
    c.String("JumpPopInfo", JumpPopInfo);
  }
};
