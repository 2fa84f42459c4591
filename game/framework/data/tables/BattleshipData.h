#pragma once

#include <string>
#include <string_view>

#include "engine/math/BigInteger.h"
#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// A ship (ids 10001..10050; a ship's level is its id minus 10000).
// Big-integer columns (named with a leading underscore) hold decimal text, checked and parsed at load.
struct BattleshipData : StaticData {
  static constexpr std::string_view kTypeName = "BattleshipData";

  int Id = 0;
  int Level = 0;
  std::string Name;
  engine::BigInteger Attack;  // column "_Attack"
  int AttackSpeed = 0;
  int BulletSpeed = 0;
  engine::BigInteger BasePrice;  // column "_BasePrice"
  int Diamond = 0;
  std::string ShipImage;  // picture under "Altas/Ships/"
  std::string BulletImage;
  std::string BulletColor;
  int AttackSpeedShow = 0;
  int AttackShow = 0;
  engine::BigInteger Power;  // column "_Power"

  void Bind(TableColumns& c) {
    c.Int("Id", Id);
    c.Int("Level", Level);
    c.String("Name", Name);
    c.BigInt("_Attack", Attack);
    c.Int("AttackSpeed", AttackSpeed);
    c.Int("BulletSpeed", BulletSpeed);
    c.BigInt("_BasePrice", BasePrice);
    c.Int("Diamond", Diamond);
    c.String("ShipImage", ShipImage);
    c.String("BulletImage", BulletImage);
    c.String("BulletColor", BulletColor);
    c.Int("AttackSpeedShow", AttackSpeedShow);
    c.Int("AttackShow", AttackShow);
    c.BigInt("_Power", Power);
  }
};
