/*
 * Multiplies big integers by floats, integers and decimals without leaving integer arithmetic. A
 * float is first turned into a decimal, and the decimal into a numerator and a power of ten; only
 * floats too large for a decimal take a separate path.
 */
#include "game/framework/math/BigIntegerUtils.h"

#include <cmath>

#include "engine/core/Log.h"

using engine::BigInteger;

BigInteger BigIntegerUtils::Multiply(const BigInteger& big, float f) {
  if (!std::isfinite(f)) {
    engine::Log::Errorf("BigIntegerUtils.Multiply: the factor {} is not a finite number; the result is 0", f);
    return BigInteger();
  }
  if (auto d = Decimal::FromFloat(f)) return Multiply(big, *d);
  const Decimal::Digits digits = Decimal::SevenDigits(f);
  engine::Log::Warningf("BigIntegerUtils.Multiply: the factor {:.7g} is beyond a decimal; its 7 digits are used", f);
  // Only magnitudes of 2^96 and up get here, so the exponent is positive and the factor is a whole
  // number; no division is needed.
  BigInteger factor = BigInteger(digits.mantissa) * BigInteger::Pow(10, static_cast<unsigned long>(digits.exponent));
  return big * (digits.negative ? -factor : factor);
}

BigInteger BigIntegerUtils::Multiply(const BigInteger& big, int64_t l) { return big * BigInteger(l); }

BigInteger BigIntegerUtils::Multiply(const BigInteger& big, const Decimal& d) {
  auto [numerator, denominator] = Fraction(d);
  // The order matters: 7 times 0.5 is 7 * 5 / 10 = 3, while dividing first would give 0.
  return big * numerator / denominator;
}

// The fraction is not reduced (0.5 gives 5 and 10), and the denominator is at least 10^0 = 1, so
// dividing by it is always defined.
std::pair<BigInteger, BigInteger> BigIntegerUtils::Fraction(const Decimal& d) {
  BigInteger mantissa =
      BigInteger(d.hi) * BigInteger::Pow(2, 64) + BigInteger(d.mid) * BigInteger::Pow(2, 32) + BigInteger(d.lo);
  if (d.negative) mantissa = -mantissa;
  return {std::move(mantissa), BigInteger::Pow(10, static_cast<unsigned long>(d.scale))};
}
