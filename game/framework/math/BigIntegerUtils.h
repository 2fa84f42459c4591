#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

#include "engine/math/BigInteger.h"
#include "game/framework/math/Decimal.h"

// Scales big integers by fractional factors exactly: the factor becomes a decimal fraction and the big
// integer is multiplied by its numerator before the division by its denominator, truncating toward
// zero, so that no floating-point error reaches coins, health or prices.
class BigIntegerUtils {
 public:
  // The float is first taken to 7 significant digits (1.1f is 11/10). A factor that is NaN or
  // infinite gives 0; one beyond the decimal's range keeps its 7 digits exactly; both are logged.
  static engine::BigInteger Multiply(const engine::BigInteger& big, float f);
  static engine::BigInteger Multiply(const engine::BigInteger& big, int64_t l);
  template <std::integral I>
  static engine::BigInteger Multiply(const engine::BigInteger& big, I l) {
    return Multiply(big, static_cast<int64_t>(l));
  }
  static engine::BigInteger Multiply(const engine::BigInteger& big, const Decimal& d);
  // (signed mantissa, 10^scale).
  static std::pair<engine::BigInteger, engine::BigInteger> Fraction(const Decimal& d);
};
