/*
 * Does the untemplated work of loading CSV tables: it maps header names to column positions, works
 * out row keys and row numbers, and writes cells into row fields. The templates in the header
 * build one Headers per table, then check each row's width and pass a RowWriter to the row's Bind,
 * which asks for columns by name. An overlong row, an unusable id or a cell of the wrong type ends
 * the load with a TableLoadError carrying the row number, while a repeated key is only logged.
 */
#include "game/framework/data/DataParser.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/framework/data/TableLoadError.h"

// Without a header collection the name list is empty, so rows are keyed by position and CheckWidth
// rejects a row with even one field.
DataParser::Headers::Headers(const CSV::Content& content)
    : Headers(content._headerCollection ? content._headerCollection->GetHeaders() : std::vector<std::string>{}) {}

DataParser::Headers::Headers(const std::vector<std::string>& headerNames) : names(headerNames) {
  // Assignment overwrites, so for the headers id, hp, hp the name hp ends at position 2.
  for (size_t i = 0; i < names.size(); ++i) positions[names[i]] = i;
  keyedById = !names.empty() && names.front() == "id";
}

void DataParser::CheckWidth(const CSV::Collection& row, const Headers& headers, size_t rowNumber) {
  // A shorter row passes: Cell reports its missing trailing columns as absent and their fields
  // keep their defaults.
  if (row.Length() > headers.names.size()) {
    throw TableLoadError(fmt::format("row {} has more fields than the header row", rowNumber));
  }
}

size_t DataParser::RowNumber(const CSV::Content& content, size_t index) {
  // Without a recorded number, index 0 is reported as row 4.
  return index < content.rowNumbers.size() ? content.rowNumbers[index] : index + 4;
}

int DataParser::RowId(const CSV::Content& content, size_t index) {
  const CSV::Collection& row = content[index];
  const size_t rowNumber = RowNumber(content, index);
  if (row.Length() == 0) throw TableLoadError(fmt::format("row {} has no id", rowNumber));
  const CSV::Item::Variant& value = row[0].Value();
  if (const auto* i = std::get_if<int32_t>(&value)) return *i;
  if (const auto* l = std::get_if<int64_t>(&value)) {
    // A value outside int falls through to the throw at the end instead of being truncated.
    if (*l >= std::numeric_limits<int>::min() && *l <= std::numeric_limits<int>::max()) return static_cast<int>(*l);
  } else if (const auto* u = std::get_if<uint32_t>(&value)) {
    if (*u <= static_cast<uint32_t>(std::numeric_limits<int>::max())) return static_cast<int>(*u);
  } else if (const auto* s = std::get_if<std::string>(&value)) {
    int id = 0;
    auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), id);
    // The whole text must parse: "12" is taken, while "12a", " 12" and an empty text are refused.
    if (ec == std::errc() && end == s->data() + s->size()) return id;
  } else if (const auto* f = std::get_if<float>(&value)) {
    // 2147483520 is the largest float below 2^31; the next one, 2147483648, would overflow the
    // cast. NaN fails the equality and infinity fails the bound.
    if (std::trunc(*f) == *f && std::fabs(*f) <= 2147483520.0f) return static_cast<int>(*f);
  } else if (const auto* d = std::get_if<double>(&value)) {
    if (std::trunc(*d) == *d && std::fabs(*d) <= 2147483647.0) return static_cast<int>(*d);
  }
  throw TableLoadError(fmt::format("row {}: its id is not an int", rowNumber));
}

void DataParser::AddRow(DataTable<int>& table, int key, std::unique_ptr<StaticData> row) {
  if (!table.Add(key, std::move(row))) engine::Log::Error("重复的key = " + std::to_string(key));
}

const CSV::Item* DataParser::RowWriter::Cell(std::string_view name) const {
  auto it = headers_.positions.find(std::string(name));
  if (it == headers_.positions.end() || it->second >= row_.Length()) return nullptr;
  return &row_[it->second];
}

void DataParser::RowWriter::Fail(std::string_view name, std::string_view problem) const {
  throw TableLoadError(fmt::format("row {}, column {}: {}", rowNumber_, name, problem));
}

template <class V>
void DataParser::RowWriter::Take(std::string_view name, V& value, std::string_view problem) {
  const CSV::Item* cell = Cell(name);
  if (!cell) return;
  // The cell must hold exactly V, with no widening: an int32 cell fails an int64 field.
  const auto* held = std::get_if<V>(&cell->Value());
  if (!held) Fail(name, problem);
  value = *held;
}

void DataParser::RowWriter::Int(std::string_view name, int& value) {
  Take(name, value, "the column type differs from the field's (int)");
}
void DataParser::RowWriter::Long(std::string_view name, int64_t& value) {
  Take(name, value, "the column type differs from the field's (long)");
}
void DataParser::RowWriter::Float(std::string_view name, float& value) {
  Take(name, value, "the column type differs from the field's (float)");
}
void DataParser::RowWriter::Bool(std::string_view name, bool& value) {
  Take(name, value, "the column type differs from the field's (bool)");
}
void DataParser::RowWriter::String(std::string_view name, std::string& value) {
  Take(name, value, "the column type differs from the field's (string)");
}

void DataParser::RowWriter::BigInt(std::string_view name, engine::BigInteger& value) {
  std::string text;
  // Take returns silently for an absent column, which would send an empty text on to TryParse;
  // leaving here keeps the field's default.
  if (!Cell(name)) return;
  Take(name, text, "the column type differs from the field's (string of decimal digits)");
  auto parsed = engine::BigInteger::TryParse(text);
  if (!parsed) Fail(name, fmt::format("\"{}\" is not a decimal integer", text));
  value = std::move(*parsed);
}

void DataParser::RowWriter::Map(std::string_view name, IntMap& value) {
  (void)value;
  // Only a present cell fails, so a row type with a map field still loads from a CSV that lacks
  // that column.
  if (Cell(name)) Fail(name, "a map column cannot be written in CSV");
}
