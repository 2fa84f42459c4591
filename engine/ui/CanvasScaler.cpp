/*
 * Computes the screen pixels per canvas unit, from a fixed factor or from the screen's ratio to
 * the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {

SKY_REGISTER_COMPONENT(CanvasScaler);

float CanvasScaler::ScaleFor(const Screen& screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.width <= 0 || screen.height <= 0) return 1.0f;
  // Blending logarithms weighs ratios evenly: a 1440 x 1280 screen against 720 x 1280 gives 1 and
  // 0, so match 0.5 yields 2^0.5, about 1.41.
  const float logW = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
  const float logH = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(logW + (logH - logW) * match);
}

void CanvasScaler::Bind(Fields& f) {
  f.Value("uiScaleMode", uiScaleMode);
  f.Value("referenceResolution", referenceResolution);
  f.Value("matchWidthOrHeight", matchWidthOrHeight);
  f.Value("scaleFactor", scaleFactor);
}

}  // namespace engine
