/*
 * Provides plain value arithmetic for 2D vectors, with most operations usable at compile time.
 * Lengths go through std::sqrt, so the functions built on them are not constexpr.
 */
#pragma once

#include <cmath>

namespace engine {

// A 2D vector in world or UI units; used for UI positions, sizes and plane directions.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // There is no check for zero; callers that may pass it must test first, as Normalized does with
  // its length.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Compares components exactly, with no tolerance for rounding.
  constexpr bool operator==(const Vector2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrLength() const { return x * x + y * y; }
  // Lengths up to 1e-5 give the zero vector, which avoids dividing by almost nothing; (3, 4) gives
  // (0.6, 0.8).
  Vector2 Normalized() const {
    const float len = Length();
    return len > 1e-5f ? Vector2{x / len, y / len} : Vector2{};
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  // `t` is not clamped: 1.5 goes half the distance beyond `b`.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
