#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Runs every tween once per frame (step 7) with the engine's frame time.
class TweenManager {
 public:
  Tween Add(std::shared_ptr<TweenState> state);
  Sequence NewSequence();
  // A tween without target that calls `tick` with the frame time at every step, in its place among the
  // tweens, until it is killed.
  Tween AddTicker(std::function<void(float)> tick);
  // Kills every tween of `target` (with `complete`: jumping to their ends); answers how many.
  int Kill(const Object& target, bool complete = false);
  int KillById(std::string_view id, bool complete = false);
  void KillAll();
  size_t ActiveCount() const;

  void Step(float deltaSeconds);
  // True while Step runs (a tween created now first moves in the next frame).
  bool IsStepping() const { return stepping_; }

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
  bool stepping_ = false;
};

}  // namespace engine
