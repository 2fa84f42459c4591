#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/framework/data/CSV/Content.h"
#include "game/framework/data/DataTable.h"
#include "game/framework/data/TableColumns.h"

// Turns parsed CSV rows into table rows. A data row sets the fields of its row type named like the
// header of each column; columns that name no field are skipped, and a column whose type differs from
// its field's fails the table (TableLoadError).
class DataParser {
 public:
  // Keyed by the first field parsed as an int when the first header is exactly "id", otherwise by the
  // row's position from 0. A repeated id logs "重复的key = " and the id; the first row stays.
  template <class T>
  static DataTable<int> ParseCSVToDict(const CSV::Content& csvCon) {
    DataTable<int> table;
    const Headers headers(csvCon);
    for (size_t i = 0; i < csvCon.Length(); ++i) {
      const int key = headers.keyedById ? RowId(csvCon, i) : static_cast<int>(i);
      auto row = std::make_unique<T>();
      Fill(*row, csvCon[i], headers, RowNumber(csvCon, i));
      AddRow(table, key, std::move(row));
    }
    return table;
  }

  template <class T>
  static std::vector<T> ParseCSVToList(const CSV::Content& csvCon) {
    std::vector<T> rows;
    const Headers headers(csvCon);
    for (size_t i = 0; i < csvCon.Length(); ++i) Fill(rows.emplace_back(), csvCon[i], headers, RowNumber(csvCon, i));
    return rows;
  }

  // Fills `data` from one row; `headers` names the columns (null: the row's own header row).
  template <class T>
  static void ParseCSVData(T& data, const CSV::Collection& csvData, const std::vector<std::string>* headers) {
    const Headers names(headers ? *headers : csvData.GetHeaders());
    Fill(data, csvData, names, 0);
  }

 private:
  // Column positions by header name (a repeated name: the later column).
  struct Headers {
    explicit Headers(const CSV::Content& content);
    explicit Headers(const std::vector<std::string>& names);
    std::vector<std::string> names;
    std::unordered_map<std::string, size_t> positions;
    bool keyedById = false;
  };

  // Sets a row's fields from the columns of the same names.
  class RowWriter final : public TableColumns {
   public:
    RowWriter(const CSV::Collection& row, const Headers& headers, size_t rowNumber)
        : row_(row), headers_(headers), rowNumber_(rowNumber) {}
    void Int(std::string_view name, int& value) override;
    void Long(std::string_view name, int64_t& value) override;
    void Float(std::string_view name, float& value) override;
    void Bool(std::string_view name, bool& value) override;
    void String(std::string_view name, std::string& value) override;
    void BigInt(std::string_view name, engine::BigInteger& value) override;
    void Map(std::string_view name, IntMap& value) override;

   private:
    template <class V>
    void Take(std::string_view name, V& value, std::string_view problem);
    const CSV::Item* Cell(std::string_view name) const;
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

    const CSV::Collection& row_;
    const Headers& headers_;
    size_t rowNumber_;
  };

  template <class T>
  static void Fill(T& data, const CSV::Collection& row, const Headers& headers, size_t rowNumber) {
    CheckWidth(row, headers, rowNumber);
    RowWriter writer(row, headers, rowNumber);
    data.Bind(writer);
  }
  static void CheckWidth(const CSV::Collection& row, const Headers& headers, size_t rowNumber);
  static int RowId(const CSV::Content& content, size_t index);
  static size_t RowNumber(const CSV::Content& content, size_t index);
  static void AddRow(DataTable<int>& table, int key, std::unique_ptr<StaticData> row);
};
