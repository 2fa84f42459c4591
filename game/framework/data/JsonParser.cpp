/*
 * Turns the text of a JSON table into typed rows, checking every cell it reads on the way.
 * LoadText fetches the resource, ReadRows parses it and walks its members, and for each one the
 * callback from the header's Parse creates a row, binds it to a RowReader and stores it through
 * the AddRow overload for the key type. RowReader answers the row's Bind by column name: an absent
 * member leaves the field alone, and a cell of the wrong kind throws. The first error abandons the
 * whole table, repeated ids included.
 */
#include "game/framework/data/JsonParser.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/framework/data/TableLoadError.h"
#include "game/framework/resource/ResourceManage.h"

namespace {

// Accepts a text only if all of it is one int: "-3" gives -3, while "+3", "3 " and a number beyond
// int give nothing. Leading zeros pass, so "7" and "07" are the same key, and callers have to look
// for duplicates after parsing.
std::optional<int> ParseIntKey(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Fills one row from its JSON object.
class RowReader final : public TableColumns {
 public:
  RowReader(const engine::Json& row, std::string_view table, std::string_view id) : row_(row), table_(table), id_(id) {}

  void Int(std::string_view name, int& value) override {
    if (const engine::Json* cell = Cell(name)) value = ToInt(name, *cell);
  }
  void Long(std::string_view name, int64_t& value) override {
    const engine::Json* cell = Cell(name);
    if (!cell) return;
    // An unsigned number is compared as uint64_t before it is converted, because
    // 9223372036854775808 would otherwise turn negative as an int64_t.
    if (cell->is_number_integer() && (cell->is_number_unsigned() ? cell->get<uint64_t>() <= INT64_MAX : true)) {
      value = cell->get<int64_t>();
      return;
    }
    Fail(name, *cell, "a 64-bit integer");
  }
  void Float(std::string_view name, float& value) override {
    const engine::Json* cell = Cell(name);
    if (!cell) return;
    if (cell->is_number()) {
      const float f = static_cast<float>(cell->get<double>());
      // A number such as 1e39 fits a double but not a float, so finiteness is tested after
      // narrowing.
      if (std::isfinite(f)) {
        value = f;
        return;
      }
    }
    Fail(name, *cell, "a float");
  }
  void Bool(std::string_view name, bool& value) override {
    const engine::Json* cell = Cell(name);
    if (!cell) return;
    if (!cell->is_boolean()) Fail(name, *cell, "true or false");
    value = cell->get<bool>();
  }
  void String(std::string_view name, std::string& value) override {
    const engine::Json* cell = Cell(name);
    if (!cell) return;
    // An explicit null empties the field, whereas an absent member keeps the row's default text.
    if (cell->is_null()) {
      value.clear();
      return;
    }
    if (!cell->is_string()) Fail(name, *cell, "a string");
    value = cell->get<std::string>();
  }
  void BigInt(std::string_view name, engine::BigInteger& value) override {
    const engine::Json* cell = Cell(name);
    if (!cell) return;
    // A bare JSON number is refused even when it is small; the digits must be quoted.
    if (cell->is_string()) {
      if (auto parsed = engine::BigInteger::TryParse(cell->get_ref<const std::string&>())) {
        value = std::move(*parsed);
        return;
      }
    }
    Fail(name, *cell, "a text of decimal digits");
  }
  void Map(std::string_view name, IntMap& value) override {
    const engine::Json* cell = Cell(name);
    if (!cell) return;
    if (!cell->is_object()) Fail(name, *cell, "an object of int to int");
    // The cell replaces any default entries instead of adding to them.
    value.clear();
    value.reserve(cell->size());
    for (const auto& [key, count] : cell->items()) {
      auto k = ParseIntKey(key);
      if (!k) Fail(name, *cell, "an object whose member names are decimal ints");
      // The parsed ints are compared, not the member names, since "7" and "07" differ as text but
      // give one key. The scan is linear, so its cost grows with the square of the map's size.
      for (const auto& [existing, unused] : value) {
        if (existing == *k) Fail(name, *cell, "an object without repeated keys");
      }
      value.emplace_back(*k, ToInt(name, count));
    }
  }

 private:
  const engine::Json* Cell(std::string_view name) const {
    auto it = row_.find(name);
    return it == row_.end() ? nullptr : &*it;
  }
  int ToInt(std::string_view name, const engine::Json& cell) const {
    // Unsigned values are tested first because is_number_integer is also true for them. 3000000000
    // fails here and -5 takes the second branch; 5.0 is a floating-point number and reaches Fail.
    if (cell.is_number_unsigned()) {
      if (cell.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return cell.get<int>();
    } else if (cell.is_number_integer()) {
      const int64_t v = cell.get<int64_t>();
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
    }
    Fail(name, cell, "an int");
  }
  [[noreturn]] void Fail(std::string_view name, const engine::Json& cell, std::string_view expected) const {
    // The replace handler makes dump substitute invalid UTF-8, so it does not throw its own
    // exception in place of the TableLoadError.
    throw TableLoadError(fmt::format("{}: row {}, column {}: {} is not {}", table_, id_, name,
                                     cell.dump(-1, ' ', false, engine::Json::error_handler_t::replace), expected));
  }

  // The reader owns nothing: the row, table name and id must outlive it, so a callback must not
  // keep the reader after it returns.
  const engine::Json& row_;
  std::string_view table_;
  std::string_view id_;
};

}  // namespace

std::string JsonParser::TableName(std::string_view fileName) {
  const size_t slash = fileName.rfind('/');
  return std::string(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
}

std::string JsonParser::LoadText(std::string_view fileName) {
  auto text = ResourceManage::Load<std::string>(fileName);
  // An empty resource counts as a missing one, so both give the same error instead of a JSON
  // syntax error.
  if (!text || text->empty()) {
    engine::Log::Error("根据路径未找到对应表格数据:" + std::string(fileName));
    throw TableLoadError(fmt::format("{}: no table data", TableName(fileName)));
  }
  return *text;
}

void JsonParser::ReadRows(std::string_view text, std::string_view tableName,
                          const std::function<void(std::string_view id, TableColumns& columns)>& onRow) {
  // With exceptions turned off, a syntax error yields a discarded value, which the next line turns
  // into a TableLoadError.
  engine::Json document = engine::Json::parse(text, nullptr, false);
  if (document.is_discarded()) throw TableLoadError(fmt::format("{}: malformed JSON", tableName));
  if (!document.is_object()) throw TableLoadError(fmt::format("{}: a table is one JSON object of rows", tableName));
  for (const auto& [id, row] : document.items()) {
    if (!row.is_object()) throw TableLoadError(fmt::format("{}: row {} is not an object", tableName, id));
    RowReader reader(row, tableName, id);
    onRow(id, reader);
  }
}

void JsonParser::AddRow(DataTable<int>& table, std::string_view tableName, std::string_view id,
                        std::unique_ptr<StaticData> row) {
  auto key = ParseIntKey(id);
  if (!key) throw TableLoadError(fmt::format("{}: the row id \"{}\" is not a decimal int", tableName, id));
  // Unlike the CSV loader, a repeated id fails the table; "7" and "07" collide here, since the
  // parsed ints are compared.
  if (!table.Add(*key, std::move(row))) throw TableLoadError(fmt::format("{}: row id {} repeats", tableName, *key));
}

void JsonParser::AddRow(DataTable<std::string>& table, std::string_view tableName, std::string_view id,
                        std::unique_ptr<StaticData> row) {
  // Ids are compared as text, so "7" and "07" are two separate rows.
  if (!table.Add(std::string(id), std::move(row))) {
    throw TableLoadError(fmt::format("{}: row id \"{}\" repeats", tableName, id));
  }
}
