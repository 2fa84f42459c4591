/*
 * Turns CSV text into typed rows in one pass. DoContent finds the row ends, DoCollection cuts each
 * row into fields, and Convert turns data fields into values of their column's type. The type row
 * is therefore needed before the first data row, and every row after the header shares one link to
 * it. Both scans count double quotes and treat an odd count as being inside a quoted field. A bad
 * type or value throws TableLoadError, so no partial table is returned.
 */
#include "game/framework/data/CSV/Parser.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "game/framework/data/TableLoadError.h"

namespace CSV {

namespace {

// The short names match in any letter case, the System names only as spelled. A double column has
// no short name here and must be written System.Double.
std::optional<FieldType> LookUpType(std::string_view name) {
  std::string lower(name);
  // The cast matters because tolower is undefined for negative values, which a plain char may hold
  // beyond ASCII.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "uint") return FieldType::UInt;
  if (lower == "string") return FieldType::String;
  if (lower == "int") return FieldType::Int;
  if (lower == "float") return FieldType::Float;
  if (lower == "bool") return FieldType::Bool;
  if (lower == "long") return FieldType::Long;
  if (name == "System.Int32") return FieldType::Int;
  if (name == "System.UInt32") return FieldType::UInt;
  if (name == "System.Int64") return FieldType::Long;
  if (name == "System.Single") return FieldType::Float;
  if (name == "System.Double") return FieldType::Double;
  if (name == "System.Boolean") return FieldType::Bool;
  if (name == "System.String") return FieldType::String;
  return std::nullopt;
}

const char* TypeName(FieldType type) {
  switch (type) {
    case FieldType::Int:
      return "an int";
    case FieldType::UInt:
      return "a uint";
    case FieldType::Long:
      return "a long";
    case FieldType::Float:
      return "a float";
    case FieldType::Double:
      return "a double";
    case FieldType::Bool:
      return "a bool";
    case FieldType::String:
      return "a string";
  }
  return "a value";
}

// The invariant number form: an optional sign, digits, and for real numbers a decimal point and an
// exponent. The empty text is 0.
template <class N>
std::optional<N> ParseNumber(std::string_view text) {
  // A blank cell in a number column reads as zero instead of failing.
  if (text.empty()) return N{};
  std::string_view digits = text;
  // from_chars takes no leading plus, so it is removed here. The second sign check stops "+-5"
  // from being read as -5.
  if (digits.front() == '+') {
    digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '+' || digits.front() == '-') return std::nullopt;
  }
  N value{};
  const char* first = digits.data();
  const char* last = digits.data() + digits.size();
  std::from_chars_result result;
  if constexpr (std::is_floating_point_v<N>) {
    result = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", which are refused as table values.
    if (result.ec == std::errc() && !std::isfinite(value)) return std::nullopt;
  } else {
    if (std::is_unsigned_v<N> && digits.front() == '-') return std::nullopt;
    result = std::from_chars(first, last, value);
  }
  // The whole text must be used up: "12abc" stops at the "a" and fails. A number outside the
  // type's range, such as 3000000000 for an int, fails through the error code.
  if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
  return value;
}

// An empty variant signals a failed conversion. That works because no column type produces it as a
// value.
Item::Variant Convert(std::string_view text, FieldType type) {
  switch (type) {
    case FieldType::Int:
      if (auto v = ParseNumber<int32_t>(text)) return *v;
      break;
    case FieldType::UInt:
      if (auto v = ParseNumber<uint32_t>(text)) return *v;
      break;
    case FieldType::Long:
      if (auto v = ParseNumber<int64_t>(text)) return *v;
      break;
    case FieldType::Float:
      if (auto v = ParseNumber<float>(text)) return *v;
      break;
    case FieldType::Double:
      if (auto v = ParseNumber<double>(text)) return *v;
      break;
    case FieldType::Bool:
      // Only the exact text "1" is true; "0", "true" and a blank cell are all false, and none is
      // an error.
      return text == "1";
    case FieldType::String:
      return std::string(text);
  }
  return std::monostate{};
}

std::string ColumnName(const Collection* header, size_t index) {
  if (header && index < header->Length()) {
    if (const auto* name = std::get_if<std::string>(&header->m_Items[index].m_Object)) return *name;
  }
  // Columns without a header text are named by position from 1, so index 2 becomes "#3".
  return fmt::format("#{}", index + 1);
}

}  // namespace

Content Parser::Run(std::string_view text, char separator) { return DoContent(text, separator); }

Content Parser::DoContent(std::string_view text, char separator) {
  Content content;
  std::shared_ptr<Collection> header;
  size_t quotes = 0;
  size_t begin = 0;
  size_t rowNumber = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') ++quotes;
    // A line feed inside quotes does not end the row. A doubled quote adds two to the count and
    // leaves the state as it was.
    if (quotes % 2 != 0) continue;
    size_t end = 0;
    if (c == '\n') {
      end = i;
      // Drops the carriage return of a Windows line end. Comparing with begin keeps an empty row
      // from looking at the character before its start.
      if (end > begin && text[end - 1] == '\r') --end;
    } else if (i + 1 == text.size()) {
      // The last row may lack a line feed, in which case its final character belongs to it.
      end = i + 1;
    } else {
      continue;
    }
    // This counts rows, not text lines: a quoted field spanning two lines raises it once. A blank
    // line counts as well.
    ++rowNumber;
    switch (rowNumber) {
      case 1:
        // The header row is the one row without a link to itself.
        header = std::make_shared<Collection>(
            DoCollection(text, separator, begin, end, nullptr, CollectionType::Header, nullptr, rowNumber));
        content._headerCollection = header;
        break;
      case 2:
        content._typeCollection = std::make_shared<const Collection>(
            DoCollection(text, separator, begin, end, header, CollectionType::Type, nullptr, rowNumber));
        break;
      case 3:
        content._explainCollection = std::make_shared<const Collection>(
            DoCollection(text, separator, begin, end, header, CollectionType::Explain, nullptr, rowNumber));
        break;
      default:
        // From row 4 on, the fields are converted by the types of row 2. The row number is stored
        // alongside, so rowNumbers and m_Collections stay equal in length.
        content.m_Collections.push_back(DoCollection(text, separator, begin, end, header, CollectionType::Data,
                                                     content._typeCollection.get(), rowNumber));
        content.rowNumbers.push_back(rowNumber);
        break;
    }
    begin = i + 1;
  }
  return content;
}

Collection Parser::DoCollection(std::string_view text, char separator, size_t beginPos, size_t endPos,
                                std::shared_ptr<const Collection> headerCollection, CollectionType collectionType,
                                const Collection* typeCollection, size_t rowNumber) {
  Collection row;
  row.m_Header = std::move(headerCollection);
  auto addField = [&](std::string_view field) {
    // Each end is tested on its own, so a field that is a single quote becomes empty and the
    // second test finds nothing to remove.
    if (!field.empty() && field.front() == '"') field.remove_prefix(1);
    if (!field.empty() && field.back() == '"') field.remove_suffix(1);
    switch (collectionType) {
      case CollectionType::Header:
      case CollectionType::Explain:
        row.m_Items.emplace_back(std::string(field));
        return;
      case CollectionType::Type: {
        auto type = LookUpType(field);
        if (!type) throw TableLoadError(fmt::format("error type:{}", field));
        row.m_Items.emplace_back(*type);
        return;
      }
      case CollectionType::Data: {
        // The number of fields already stored is the column of this one, so each accepted field
        // must add exactly one item.
        const size_t index = row.m_Items.size();
        // A row may have fewer fields than the type row; the missing ones are simply not stored.
        if (!typeCollection || index >= typeCollection->Length()) {
          throw TableLoadError(fmt::format("row {} has more fields than the type row", rowNumber));
        }
        // The optional always holds a value here, because the type row stores a FieldType for each
        // field or throws.
        const FieldType type = *typeCollection->m_Items[index].To<FieldType>();
        Item::Variant value = Convert(field, type);
        if (std::holds_alternative<std::monostate>(value)) {
          throw TableLoadError(fmt::format("row {}, column {}: \"{}\" is not {}", rowNumber,
                                           ColumnName(row.m_Header.get(), index), field, TypeName(type)));
        }
        row.m_Items.emplace_back(std::move(value));
        return;
      }
    }
  };
  size_t quotes = 0;
  size_t fieldBegin = beginPos;
  for (size_t i = beginPos; i < endPos; ++i) {
    if (text[i] == '"') ++quotes;
    // Separators inside quotes are passed over: 1,"a,b",2 gives three fields, the middle one being
    // a,b once its quotes are removed.
    if (quotes % 2 != 0) continue;
    if (text[i] == separator) {
      addField(text.substr(fieldBegin, i - fieldBegin));
      fieldBegin = i + 1;
    } else if (i + 1 == endPos) {
      // The last field has no separator after it, so the row's final character closes it and is
      // included.
      addField(text.substr(fieldBegin, i + 1 - fieldBegin));
    }
  }
  return row;
}

}  // namespace CSV
