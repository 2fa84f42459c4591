/*
 * Turns floats and 64-bit integers into decimals. `SevenDigits` scales a float by a power of ten
 * until its whole part has seven digits, rounds it and strips trailing zeros; `FromFloat` then
 * places that result in the 96-bit mantissa and scale.
 */
#include "game/framework/math/Decimal.h"

#include <bit>
#include <cmath>

namespace {

// Biased exponent offset of a float as the conversion counts it (2^exp is just above the value).
constexpr int kFloatBias = 126;

constexpr double kPowers10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27,
                                1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38, 1e39, 1e40};

// The mask drops the sign bit. 1.0f has the stored exponent 127 and gives 1, since 2^1 is the next
// power of two above it.
int Exponent(float value) { return static_cast<int>((std::bit_cast<uint32_t>(value) >> 23) & 0xFF) - kFloatBias; }

}  // namespace

Decimal::Digits Decimal::SevenDigits(float value) {
  Digits digits;
  const int exp = Exponent(value);
  // Scaled by at most 10^28, anything this small rounds to zero.
  if (exp < -94 || !std::isfinite(value)) return digits;
  digits.negative = value < 0;
  double dbl = std::fabs(static_cast<double>(value));
  // The power of ten that brings the value to 7 digits: exp * log10(2), log10(2) * 2^16 = 19728.3.
  int power = 6 - ((exp * 19728) >> 16);
  // For 1.1f, exp is 1 and power 6, so the value becomes about 1100000.02.
  if (power >= 0) {
    if (power > kMaxScale) power = kMaxScale;
    dbl *= kPowers10[power];
  } else if (power != -1 || dbl >= 1e7) {
    // A value such as 8388608 has power -1 but already seven digits, so it skips this division and
    // keeps power 0.
    dbl /= kPowers10[-power];
  } else {
    power = 0;
  }
  // The estimate works from the power of two above the value and can fall one digit short: 9.0f
  // gets power 5 and 900000, which this step turns into 9000000 with power 6.
  if (dbl < 1e6 && power < kMaxScale) {
    dbl *= 10;
    ++power;
  }
  // Round half to even.
  uint32_t mantissa = static_cast<uint32_t>(static_cast<int32_t>(dbl));
  dbl -= static_cast<int32_t>(mantissa);
  if (dbl > 0.5 || (dbl == 0.5 && (mantissa & 1) != 0)) ++mantissa;
  if (mantissa == 0) {
    digits.negative = false;
    return digits;
  }
  // Each zero dropped lowers `power`, and `most` keeps it from going below 0. The bit tests are
  // cheap filters before the remainders, as a multiple of 10000 is also one of 16. 1100000 with
  // power 6 becomes 110 with power 2, then 11 with power 1: 11/10.
  if (power > 0) {
    // Drop trailing zeros, at most six of them, in steps of 4, 2 and 1.
    int most = power < 6 ? power : 6;
    if ((mantissa & 0xF) == 0 && most >= 4 && mantissa % 10000 == 0) {
      mantissa /= 10000;
      power -= 4;
      most -= 4;
    }
    if ((mantissa & 3) == 0 && most >= 2 && mantissa % 100 == 0) {
      mantissa /= 100;
      power -= 2;
      most -= 2;
    }
    if ((mantissa & 1) == 0 && most >= 1 && mantissa % 10 == 0) {
      mantissa /= 10;
      --power;
    }
  }
  digits.mantissa = mantissa;
  digits.exponent = -power;
  return digits;
}

std::optional<Decimal> Decimal::FromFloat(float value) {
  // An exponent above 96 means at least 2^96, which 96 bits cannot hold. Refusing it here also
  // keeps the 128-bit product below from overflowing.
  if (!std::isfinite(value) || Exponent(value) > 96) return std::nullopt;
  const Digits digits = SevenDigits(value);
  Decimal d;
  if (digits.mantissa == 0) return d;
  d.negative = digits.negative;
  if (digits.exponent <= 0) {
    d.lo = digits.mantissa;
    d.scale = -digits.exponent;
    return d;
  }
  // A decimal has no negative scale, so a positive exponent is multiplied into the mantissa:
  // 16777216.0f has the digits 1677722 and exponent 1, and becomes 16777220.
  unsigned __int128 mantissa = digits.mantissa;
  for (int i = 0; i < digits.exponent; ++i) mantissa *= 10;
  if (mantissa >> 96 != 0) return std::nullopt;
  d.lo = static_cast<uint32_t>(mantissa);
  d.mid = static_cast<uint32_t>(mantissa >> 32);
  d.hi = static_cast<uint32_t>(mantissa >> 64);
  return d;
}

Decimal Decimal::FromInt64(int64_t value) {
  Decimal d;
  d.negative = value < 0;
  // Negated as unsigned, because the lowest int64_t has no positive counterpart; it correctly
  // gives 2^63.
  const uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  d.lo = static_cast<uint32_t>(magnitude);
  d.mid = static_cast<uint32_t>(magnitude >> 32);
  return d;
}
