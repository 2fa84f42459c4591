/*
 * Holds one wheel prize, filled through Bind and gathered with the others in WrapSpinWheelDatas.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// A prize of the free spin wheel.
struct FreeturntableData : StaticData {
  static constexpr std::string_view kTypeName = "FreeturntableData";

  int Id = 0;
  std::string Name;
  int Item = 0;
  int Count = 0;
  // Counts towards allWeigh, while WeightDouble counts towards doubleAllWeigh, so a prize can have
  // different odds in each spin.
  int Weight = 0;
  int WeightDouble = 0;
  std::string Image;

  void Bind(TableColumns& c) {
    c.Int("Id", Id);
    c.String("Name", Name);
    c.Int("Item", Item);
    c.Int("Count", Count);
    c.Int("Weight", Weight);
    c.Int("WeightDouble", WeightDouble);
    c.String("Image", Image);
  }
};
