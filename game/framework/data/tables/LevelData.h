#pragma once

#include <string_view>

#include "engine/math/BigInteger.h"
#include "game/framework/data/IntMap.h"
#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// A level: its stage, its place in the stage (from 1), its monsters and its multipliers.
// Big-integer columns (named with a leading underscore) hold decimal text, checked and parsed at load.
struct LevelData : StaticData {
  static constexpr std::string_view kTypeName = "LevelData";

  int Id = 0;
  int Stage = 0;
  int Level = 0;
  int Type = 0;
  IntMap Monster;  // monster type to count
  int Boss = 0;
  float Blood = 0.0f;
  float Coin = 0.0f;
  engine::BigInteger CoinsPerSecond;  // column "_CoinsPerSecond"

  void Bind(TableColumns& c) {
    c.Int("Id", Id);
    c.Int("Stage", Stage);
    c.Int("Level", Level);
    c.Int("Type", Type);
    c.Map("Monster", Monster);
    c.Int("Boss", Boss);
    c.Float("Blood", Blood);
    c.Float("Coin", Coin);
    c.BigInt("_CoinsPerSecond", CoinsPerSecond);
  }
};
