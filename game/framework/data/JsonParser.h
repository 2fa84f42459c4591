#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "game/framework/data/DataTable.h"
#include "game/framework/data/TableColumns.h"

// Reads a JSON table: one object whose member names are the row ids (decimal ints, or any text for the
// string-keyed tables) and whose values are row objects, each member of which sets the row column of
// that name. Rows keep the file's member order. Members that name no column are ignored; a column
// the row lacks keeps its default. Cells must have their column's kind: an int column an integer
// number, a float column any number, a bool column true or false, a string column a string (null
// reads as ""), a big-integer column a string of decimal digits with an optional leading "-", a map
// column an object with decimal-int member names and integer values.
//
// Throws TableLoadError naming the table (and the row and column of a bad cell).
class JsonParser {
 public:
  template <class T>
  static DataTable<int> ParserJSON(std::string_view fileName) {
    return ParseTable<T>(LoadText(fileName), TableName(fileName));
  }
  template <class T>
  static DataTable<std::string> ParserJSONWithStringId(std::string_view fileName) {
    return ParseTableWithStringId<T>(LoadText(fileName), TableName(fileName));
  }

  // The same from text already at hand.
  template <class T>
  static DataTable<int> ParseTable(std::string_view text, std::string_view tableName) {
    return Parse<T, int>(text, tableName);
  }
  template <class T>
  static DataTable<std::string> ParseTableWithStringId(std::string_view text, std::string_view tableName) {
    return Parse<T, std::string>(text, tableName);
  }

  // The resource name without its folder ("BattleshipData" for "JSON/BattleshipData").
  static std::string TableName(std::string_view fileName);

 private:
  template <class T, class Key>
  static DataTable<Key> Parse(std::string_view text, std::string_view tableName) {
    DataTable<Key> table;
    ReadRows(text, tableName, [&](std::string_view id, TableColumns& columns) {
      auto row = std::make_unique<T>();
      row->Bind(columns);
      AddRow(table, tableName, id, std::move(row));
    });
    return table;
  }
  // The text of the resource; a missing or empty one logs "根据路径未找到对应表格数据:" and the path.
  static std::string LoadText(std::string_view fileName);
  static void ReadRows(std::string_view text, std::string_view tableName,
                       const std::function<void(std::string_view id, TableColumns& columns)>& onRow);
  static void AddRow(DataTable<int>& table, std::string_view tableName, std::string_view id,
                     std::unique_ptr<StaticData> row);
  static void AddRow(DataTable<std::string>& table, std::string_view tableName, std::string_view id,
                     std::unique_ptr<StaticData> row);
};
