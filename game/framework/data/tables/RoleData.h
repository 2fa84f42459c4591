#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/BigInteger.h"
#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// A hero level (keyed by Level).
// Big-integer columns (named with a leading underscore) hold decimal text, checked and parsed at load.
struct RoleData : StaticData {
  static constexpr std::string_view kTypeName = "RoleData";

  int Level = 0;
  engine::BigInteger Attack;  // column "_Attack"
  int AttackSpeed = 0;
  int Crit = 0;
  float CritMultiple = 0.0f;
  int UpgradeLevel = 0;
  int64_t Data = 0;

  void Bind(TableColumns& c) {
    c.Int("Level", Level);
    c.BigInt("_Attack", Attack);
    c.Int("AttackSpeed", AttackSpeed);
    c.Int("Crit", Crit);
    c.Float("CritMultiple", CritMultiple);
    c.Int("UpgradeLevel", UpgradeLevel);
    c.Long("Data", Data);
  }
};
