#pragma once

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"

namespace engine {

// Scales a canvas with the screen. `ScaleWithScreenSize` fits the reference resolution: `matchWidthOrHeight`
// 0 follows the width, 1 the height, in between a logarithmic blend. `ConstantPixelSize` uses `scaleFactor`.
class CanvasScaler : public Component {
  SKY_COMPONENT(CanvasScaler)

 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{720.0f, 1280.0f};
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;

  float MatchWidthOrHeight() const { return matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match) { matchWidthOrHeight = match; }
  // Screen pixels per canvas unit on `screen`.
  float ScaleFor(const Screen& screen) const;
  void Bind(Fields& f) override;
};

NLOHMANN_JSON_SERIALIZE_ENUM(CanvasScaler::ScaleMode,
                             {{CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                              {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}})

}  // namespace engine
