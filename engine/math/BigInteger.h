#pragma once

#include <fmt/format.h>
#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An arbitrary-precision signed integer (coins, health, attack power, prices). A value type over GMP.
// Its text form is decimal digits with a leading "-" when negative, the form tables and the settings
// store hold. Division truncates toward zero; dividing by zero throws std::domain_error.
class BigInteger {
 public:
  BigInteger() = default;
  template <std::integral I>
  BigInteger(I value) {  // NOLINT: reads like the number it holds
    if constexpr (std::is_signed_v<I>) {
      static_assert(sizeof(I) <= sizeof(long), "needs a 64-bit long");
      value_ = static_cast<long>(value);
    } else {
      static_assert(sizeof(I) <= sizeof(unsigned long), "needs a 64-bit long");
      value_ = static_cast<unsigned long>(value);
    }
  }

  // Decimal digits with an optional leading "-" and nothing else (no blanks, no "+"); nullopt otherwise.
  static std::optional<BigInteger> TryParse(std::string_view text);
  // As TryParse; throws std::invalid_argument naming the text when it is not a decimal integer.
  static BigInteger Parse(std::string_view text);
  static BigInteger Pow(const BigInteger& base, unsigned long exponent);

  std::string ToString() const { return value_.get_str(10); }
  // -1, 0 or 1.
  int Sign() const { return sgn(value_); }
  bool IsZero() const { return Sign() == 0; }
  bool FitsInt64() const { return value_.fits_slong_p(); }
  // Throws std::overflow_error when the value does not fit.
  int64_t ToInt64() const;
  // The nearest double toward zero; infinite when far beyond the double range.
  double ToDouble() const { return value_.get_d(); }

  BigInteger operator-() const;
  BigInteger& operator+=(const BigInteger& o);
  BigInteger& operator-=(const BigInteger& o);
  BigInteger& operator*=(const BigInteger& o);
  BigInteger& operator/=(const BigInteger& o);

  friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
  friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
  friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
  friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }

  friend bool operator==(const BigInteger& a, const BigInteger& b) { return cmp(a.value_, b.value_) == 0; }
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    return cmp(a.value_, b.value_) <=> 0;
  }

 private:
  mpz_class value_;
};

}  // namespace engine

template <>
struct fmt::formatter<engine::BigInteger> : fmt::formatter<std::string> {
  template <class Ctx>
  auto format(const engine::BigInteger& v, Ctx& ctx) const {
    return fmt::formatter<std::string>::format(v.ToString(), ctx);
  }
};
