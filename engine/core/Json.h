#pragma once

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Every file the engine reads keeps its member order.
using Json = nlohmann::ordered_json;

// Vectors are written [x, y] or [x, y, z]; a single number means the same value on every axis
// (handy for "scale": 1). Colours are "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1.
void to_json(Json& j, const Vector2& v);
void from_json(const Json& j, Vector2& v);
void to_json(Json& j, const Vector3& v);
void from_json(const Json& j, Vector3& v);
void to_json(Json& j, const Color& c);
void from_json(const Json& j, Color& c);
void to_json(Json& j, const Rect& r);
void from_json(const Json& j, Rect& r);

}  // namespace engine
