#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

// The data that travels with an action, a dialog's opening or its resumption: nothing, a bool, a
// number, a text, a list of texts or any record, kept as it was put in. Several receivers parse the
// data's text rather than its type, so every value also answers its text and, when it has one, its
// number.
//
//   FireAction("Recycle", 10049);                       // an int
//   OpenDialog<ShopDlgState>("tech");                   // a text
//   OpenDialog<RewardDlgState>(BoxedValue::Of(record)); // a record, read back with As<RewardData>()
class BoxedValue {
 public:
  BoxedValue() = default;
  BoxedValue(bool v) : value_(v) {}                                 // NOLINT: boxing is implicit, as the callers expect
  BoxedValue(int v) : value_(v) {}                                  // NOLINT
  BoxedValue(int64_t v) : value_(v) {}                              // NOLINT
  BoxedValue(float v) : value_(v) {}                                // NOLINT
  BoxedValue(double v) : value_(v) {}                               // NOLINT
  BoxedValue(std::string v) : value_(std::move(v)) {}               // NOLINT
  BoxedValue(std::string_view v) : value_(std::string(v)) {}        // NOLINT
  BoxedValue(const char* v) : value_(std::string(v ? v : "")) {}    // NOLINT: not a bool
  BoxedValue(std::vector<std::string> v) : value_(std::move(v)) {}  // NOLINT

  // Any other record, kept by value.
  template <class T>
  static BoxedValue Of(T record) {
    BoxedValue box;
    box.value_ = Record{std::make_shared<const T>(std::move(record)), std::type_index(typeid(T))};
    return box;
  }

  bool HasValue() const { return !std::holds_alternative<std::monostate>(value_); }
  explicit operator bool() const { return HasValue(); }

  // The value when it was put in as exactly a T (bool, int, int64_t, float, double, std::string,
  // std::vector<std::string> or a record); nullptr otherwise.
  template <class T>
  const T* As() const {
    if constexpr (IsPlain<T>()) {
      return std::get_if<T>(&value_);
    } else {
      const Record* r = std::get_if<Record>(&value_);
      if (!r || r->type != std::type_index(typeid(T))) return nullptr;
      return static_cast<const T*>(r->data.get());
    }
  }
  template <class T>
  bool Is() const {
    return As<T>() != nullptr;
  }

  // Its text: numbers in decimal (floats with 7 significant digits), bools "True" / "False", a text
  // itself; empty for nothing, a list or a record.
  std::string Text() const;
  // Its number: numbers as they are, a text that is wholly a number; nothing otherwise (bools too).
  std::optional<double> Number() const;

  // Two boxes are equal when they hold equal plain values, or the same record.
  bool operator==(const BoxedValue& other) const;

 private:
  struct Record {
    std::shared_ptr<const void> data;
    std::type_index type;
    bool operator==(const Record& o) const { return data == o.data; }
  };
  template <class T>
  static constexpr bool IsPlain() {
    return std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, int64_t> ||
           std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
           std::is_same_v<T, std::vector<std::string>>;
  }

  std::variant<std::monostate, bool, int, int64_t, float, double, std::string, std::vector<std::string>, Record> value_;
};
