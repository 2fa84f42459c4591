/*
 * Advances both frame clocks, treating a negative or non-finite delta as zero.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::BeginFrame(float rawDelta) {
  if (!std::isfinite(rawDelta) || rawDelta < 0.0f) rawDelta = 0.0f;
  // A raw delta of 2.0 adds 1/3 to engine time but 2.0 to real time.
  deltaTime_ = std::min(rawDelta, kMaxDeltaTime);
  unscaledDeltaTime_ = deltaTime_;
  time_ += deltaTime_;
  realTime_ += rawDelta;
  ++frameCount_;
}

}  // namespace engine
