/*
 * Gives nlohmann::json the conversions it looks up by argument type for vectors, colours and
 * rectangles, throwing type_error 302 when the shape is wrong.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>

namespace engine {

namespace {
// The fallback covers a missing element; an element that is there but not a number still throws in
// get.
float Axis(const Json& j, size_t i, float fallback) { return i < j.size() ? j.at(i).get<float>() : fallback; }
}  // namespace

void to_json(Json& j, const Vector2& v) { j = Json::array({v.x, v.y}); }

void from_json(const Json& j, Vector2& v) {
  if (j.is_number()) {
    v.x = v.y = j.get<float>();
    return;
  }
  if (!j.is_array() || j.size() < 2) throw Json::type_error::create(302, "expected [x, y]", &j);
  v = {Axis(j, 0, 0), Axis(j, 1, 0)};
}

void to_json(Json& j, const Vector3& v) { j = Json::array({v.x, v.y, v.z}); }

void from_json(const Json& j, Vector3& v) {
  if (j.is_number()) {
    v.x = v.y = v.z = j.get<float>();
    return;
  }
  // Two elements are enough: [3, 4] reads as (3, 4, 0).
  if (!j.is_array() || j.size() < 2) throw Json::type_error::create(302, "expected [x, y, z]", &j);
  v = {Axis(j, 0, 0), Axis(j, 1, 0), Axis(j, 2, 0)};
}

void to_json(Json& j, const Color& c) {
  // Full alpha is left out of the text, and FromHex has to read both lengths back.
  if (c.a >= 1.0f) {
    j = fmt::format("#{:02x}{:02x}{:02x}", c.R8(), c.G8(), c.B8());
  } else {
    j = fmt::format("#{:02x}{:02x}{:02x}{:02x}", c.R8(), c.G8(), c.B8(), c.A8());
  }
}

void from_json(const Json& j, Color& c) {
  if (j.is_string()) {
    auto parsed = Color::FromHex(j.get<std::string>());
    if (!parsed) throw Json::type_error::create(302, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"", &j);
    c = *parsed;
    return;
  }
  if (!j.is_array() || j.size() < 3) throw Json::type_error::create(302, "expected a colour", &j);
  // Missing alpha becomes 1, so [1, 0, 0] is opaque red; elements past the fourth are ignored.
  c = {Axis(j, 0, 1), Axis(j, 1, 1), Axis(j, 2, 1), Axis(j, 3, 1)};
}

void to_json(Json& j, const Rect& r) { j = Json::array({r.x, r.y, r.width, r.height}); }

void from_json(const Json& j, Rect& r) {
  if (!j.is_array() || j.size() != 4) throw Json::type_error::create(302, "expected [x, y, w, h]", &j);
  r = {Axis(j, 0, 0), Axis(j, 1, 0), Axis(j, 2, 0), Axis(j, 3, 0)};
}

}  // namespace engine
