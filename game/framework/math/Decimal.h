#pragma once

#include <cstdint>
#include <optional>

// The standard 128-bit decimal number: value = (negative ? -1 : 1) * mantissa / 10^scale, with a
// 96-bit mantissa (hi:mid:lo) and a scale from 0 to 28.
struct Decimal {
  uint32_t lo = 0;
  uint32_t mid = 0;
  uint32_t hi = 0;
  int scale = 0;
  bool negative = false;

  static constexpr int kMaxScale = 28;

  // The float rounded to 7 significant digits (half to even), the standard float-to-decimal
  // conversion: 1.1f is exactly 11/10, 0.33333334f is 3333333/10^7. Floats below about 1e-28 in
  // magnitude give 0; nullopt for NaN, the infinities and magnitudes beyond the 96-bit mantissa.
  static std::optional<Decimal> FromFloat(float value);
  static Decimal FromInt64(int64_t value);

  // A float's 7 significant digits: value ≈ mantissa * 10^exponent (mantissa below 10^7, trailing
  // zeros removed where the scale allows). Defined for every finite float.
  struct Digits {
    uint32_t mantissa = 0;
    int exponent = 0;
    bool negative = false;
  };
  static Digits SevenDigits(float value);
};
