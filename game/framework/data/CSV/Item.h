#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace CSV {

// The column types a CSV type row can name.
enum class FieldType { Int, UInt, Long, Float, Double, Bool, String };

// One converted field: text in the header and explanation rows, a FieldType in the type row, and a
// value of the column's type in a data row.
class Item {
 public:
  using Variant = std::variant<std::monostate, int32_t, uint32_t, int64_t, float, double, bool, std::string, FieldType>;

  Item() = default;
  explicit Item(Variant value) : m_Object(std::move(value)) {}

  const Variant& Value() const { return m_Object; }
  bool IsNull() const { return std::holds_alternative<std::monostate>(m_Object); }
  // The value as T; nullopt when the item holds nothing; throws std::bad_variant_access when it holds
  // another type.
  template <class T>
  std::optional<T> To() const {
    if (IsNull()) return std::nullopt;
    return std::get<T>(m_Object);
  }

  Variant m_Object;
};

}  // namespace CSV
