#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/BigInteger.h"
#include "game/framework/data/IntMap.h"

// The one list of a row type's columns. A row type names each column once, in `Bind`, and the JSON and
// CSV readers fill the row through it:
//
//   void BuffData::Bind(TableColumns& c) {
//     c.Int("Id", Id);
//     c.String("Name", Name);
//   }
//
// A column the text lacks keeps the field's default; a cell of the wrong kind fails the table.
class TableColumns {
 public:
  virtual ~TableColumns() = default;

  virtual void Int(std::string_view name, int& value) = 0;
  virtual void Long(std::string_view name, int64_t& value) = 0;
  virtual void Float(std::string_view name, float& value) = 0;
  virtual void Bool(std::string_view name, bool& value) = 0;
  virtual void String(std::string_view name, std::string& value) = 0;
  // A column of decimal text holding a big integer, checked once here.
  virtual void BigInt(std::string_view name, engine::BigInteger& value) = 0;
  // A JSON object whose member names are decimal ints and whose values are ints.
  virtual void Map(std::string_view name, IntMap& value) = 0;
};
