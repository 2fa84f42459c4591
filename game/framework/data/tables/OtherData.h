#pragma once

#include <string>
#include <string_view>

#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// One numeric setting; the reading code gives Data its meaning.
struct OtherData : StaticData {
  static constexpr std::string_view kTypeName = "OtherData";

  int Id = 0;
  int Data = 0;
  std::string Info;

  void Bind(TableColumns& c) {
    c.Int("Id", Id);
    c.Int("Data", Data);
    c.String("Info", Info);
  }
};
