/*
 * Draws from a Mersenne twister, or from scripted queues that fall back to a seeded one when
 * empty.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

int DefaultRandom::Range(int minInclusive, int maxExclusive) {
  // Empty and one-value ranges return without advancing the generator: Range(3, 4) is 3.
  if (maxExclusive <= minInclusive + 1) return minInclusive;
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(engine_);
}

float DefaultRandom::Range(float minInclusive, float maxInclusive) {
  // Written as a negation so that a NaN bound also returns here.
  if (!(maxInclusive > minInclusive)) return minInclusive;
  // uniform_real_distribution is half-open; the closed end is never needed exactly by the game.
  std::uniform_real_distribution<float> dist(minInclusive, maxInclusive);
  return dist(engine_);
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
  if (ints_.empty()) return fallback_.Range(minInclusive, maxExclusive);
  const int v = ints_.front();
  ints_.pop_front();
  // The scripted value is already used up, even when the range is empty.
  if (maxExclusive <= minInclusive) return minInclusive;
  // A queued 9 asked for in [0, 5) answers 4.
  return std::clamp(v, minInclusive, maxExclusive - 1);
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
  if (floats_.empty()) return fallback_.Range(minInclusive, maxInclusive);
  const float v = floats_.front();
  floats_.pop_front();
  if (!(maxInclusive > minInclusive)) return minInclusive;
  return std::clamp(v, minInclusive, maxInclusive);
}

}  // namespace engine
