#pragma once

#include "engine/core/Json.h"
#include "engine/math/Vector2.h"

namespace engine {

// Where text sits in its rectangle, and where layout groups put their children.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// 0, 0.5 or 1 across (left to right) and up (bottom to top).
inline Vector2 AnchorFractions(TextAnchor a) {
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

NLOHMANN_JSON_SERIALIZE_ENUM(TextAnchor, {{TextAnchor::UpperLeft, "UpperLeft"},
                                          {TextAnchor::UpperCenter, "UpperCenter"},
                                          {TextAnchor::UpperRight, "UpperRight"},
                                          {TextAnchor::MiddleLeft, "MiddleLeft"},
                                          {TextAnchor::MiddleCenter, "MiddleCenter"},
                                          {TextAnchor::MiddleRight, "MiddleRight"},
                                          {TextAnchor::LowerLeft, "LowerLeft"},
                                          {TextAnchor::LowerCenter, "LowerCenter"},
                                          {TextAnchor::LowerRight, "LowerRight"}})

}  // namespace engine
