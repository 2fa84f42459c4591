/*
 * Provides value arithmetic for 3D vectors and implicit conversion to and from Vector2. Transform
 * builds its positions and scales on it, and its setters use the exact equality here to skip
 * unchanged values.
 */
#pragma once

#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

// A 3D vector. The game lives on one plane (x, y); z only orders depth and is carried along.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Together with the conversion back, a trip through Vector2 loses depth: (1, 2, 5) returns as
  // (1, 2, 0).
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the design's vectors

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }

  constexpr Vector2 XY() const { return {x, y}; }
  constexpr operator Vector2() const { return {x, y}; }  // NOLINT

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  // The match is exact, and a vector holding NaN is unequal even to itself.
  constexpr bool operator==(const Vector3&) const = default;

  // Depth counts here and in Distance; convert to Vector2 first to measure on the plane alone.
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const {
    const float len = Length();
    return len > 1e-5f ? Vector3{x / len, y / len, z / len} : Vector3{};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  // Multiplies component by component; Transform::LossyScale chains it up the hierarchy.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Moves `from` toward `to` by at most `maxDistance`, never overshooting.
  static Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
    const Vector3 d = to - from;
    const float len = d.Length();
    // Returning `to` itself makes arrival exact, so callers can compare for equality. The zero
    // test matters for a negative `maxDistance`, where the first test fails and the division below
    // would be by 0.
    if (len <= maxDistance || len == 0.0f) return to;
    // From (0, 0, 0) to (3, 4, 0) with a limit of 2, the length is 5 and the result (1.2, 1.6, 0).
    return from + d / len * maxDistance;
  }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
