#pragma once

#include <string>
#include <string_view>

#include "engine/math/BigInteger.h"
#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// A monster, grouped by Type.
// Big-integer columns (named with a leading underscore) hold decimal text, checked and parsed at load.
struct MonsterData : StaticData {
  static constexpr std::string_view kTypeName = "MonsterData";

  int Id = 0;
  int Type = 0;
  bool Boss = false;
  std::string Name;
  std::string Image;
  engine::BigInteger Blood;  // column "_Blood"
  int SpeedMin = 0;
  int SpeedMax = 0;
  int Coin = 0;
  std::string Action;
  std::string EffectFile;
  std::string EffectColor;

  void Bind(TableColumns& c) {
    c.Int("Id", Id);
    c.Int("Type", Type);
    c.Bool("Boss", Boss);
    c.String("Name", Name);
    c.String("Image", Image);
    c.BigInt("_Blood", Blood);
    c.Int("SpeedMin", SpeedMin);
    c.Int("SpeedMax", SpeedMax);
    c.Int("Coin", Coin);
    c.String("Action", Action);
    c.String("EffectFile", EffectFile);
    c.String("EffectColor", EffectColor);
  }
};
