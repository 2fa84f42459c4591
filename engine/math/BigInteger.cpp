/*
 * Wraps GMP integers with checked parsing, conversion and in-place arithmetic. The header's binary
 * operators call the compound ones here, so the zero check in operator/= covers both forms of
 * division.
 */
#include "engine/math/BigInteger.h"

#include <stdexcept>

namespace engine {

// A lone "-" is refused, while leading zeros pass: "-007" reads as -7.
std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  BigInteger out;
  // GMP reads a NUL-terminated string; the checks above leave only what it parses exactly.
  if (out.value_.set_str(std::string(text), 10) != 0) return std::nullopt;
  return out;
}

BigInteger BigInteger::Parse(std::string_view text) {
  auto parsed = TryParse(text);
  if (!parsed) throw std::invalid_argument(fmt::format("\"{}\" is not a decimal integer", text));
  return *parsed;
}

// Any base to the power 0 gives 1, including 0.
BigInteger BigInteger::Pow(const BigInteger& base, unsigned long exponent) {
  BigInteger out;
  mpz_pow_ui(out.value_.get_mpz_t(), base.value_.get_mpz_t(), exponent);
  return out;
}

int64_t BigInteger::ToInt64() const {
  // GMP's get_si would silently return just the low bits of a larger value, so the range is
  // checked first.
  if (!FitsInt64()) throw std::overflow_error(fmt::format("{} does not fit a 64-bit integer", ToString()));
  return value_.get_si();
}

BigInteger BigInteger::operator-() const {
  BigInteger out;
  out.value_ = -value_;
  return out;
}

BigInteger& BigInteger::operator+=(const BigInteger& o) {
  value_ += o.value_;
  return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& o) {
  value_ -= o.value_;
  return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& o) {
  value_ *= o.value_;
  return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& o) {
  // GMP itself stops the process on a zero divisor; the check turns that into an exception.
  if (o.IsZero()) throw std::domain_error("BigInteger division by zero");
  // The quotient drops its fraction: -7 / 2 gives -3, not -4.
  mpz_tdiv_q(value_.get_mpz_t(), value_.get_mpz_t(), o.value_.get_mpz_t());
  return *this;
}

}  // namespace engine
