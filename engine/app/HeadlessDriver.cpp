/*
 * Ticks the engine in fixed steps and stops early once it has quit or been asked to.
 */
#include "engine/app/HeadlessDriver.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

void HeadlessDriver::RunFrames(int64_t frames) {
  for (int64_t i = 0; i < frames && !engine_.HasQuit() && !engine_.QuitRequested(); ++i) engine_.Tick(step_);
}

void HeadlessDriver::RunSeconds(double seconds) {
  // Written as a negation so that NaN returns here too.
  if (!(seconds > 0.0)) return;
  // Rounds to the nearest frame: at 1/60, 1.01 seconds is 60.6 frames and runs 61.
  const auto frames = static_cast<int64_t>(std::llround(seconds / static_cast<double>(step_)));
  RunFrames(frames > 0 ? frames : 1);
}

}  // namespace engine
