/*
 * Holds a colour as four floats and converts it to and from bytes. Arithmetic leaves the channels
 * unclamped; limits are applied only when a channel is read as a byte.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A colour with float channels in [0, 1].
struct Color {
  // The defaults make a new colour opaque white, which leaves another colour unchanged when
  // multiplied.
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // Parses "#rrggbb" or "#rrggbbaa" (the leading '#' optional).
  static std::optional<Color> FromHex(std::string_view hex);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  // `t` is not limited, so values outside 0 to 1 extrapolate past the two colours.
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  uint8_t R8() const { return ToByte(r); }
  uint8_t G8() const { return ToByte(g); }
  uint8_t B8() const { return ToByte(b); }
  uint8_t A8() const { return ToByte(a); }

 private:
  static uint8_t ToByte(float v) {
    // Written as a negation so that NaN also becomes 0.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    // Adding 0.5 rounds to nearest: 0.5 gives 128.
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
  }
};

}  // namespace engine
