#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

Tween TweenManager::Add(std::shared_ptr<TweenState> state) {
  tweens_.push_back(state);
  return Tween(std::move(state));
}

Sequence TweenManager::NewSequence() {
  auto state = std::make_shared<TweenState>();
  state->isSequence = true;
  state->ease = Ease::Linear;
  tweens_.push_back(state);
  return Sequence(std::move(state));
}

Tween TweenManager::AddTicker(std::function<void(float)> tick) {
  auto state = std::make_shared<TweenState>();
  state->tick = std::move(tick);
  state->loops = -1;
  return Add(std::move(state));
}

int TweenManager::Kill(const Object& target, bool complete) {
  // Killing may run callbacks that add or kill tweens: collect the target's tweens first (copying only
  // those, as this runs for many objects a frame), then kill the ones still alive.
  std::vector<std::shared_ptr<TweenState>> matches;
  for (const auto& s : tweens_) {
    if (!s->killed && !s->nested && s->target == &target) matches.push_back(s);
  }
  int n = 0;
  for (const auto& s : matches) {
    if (s->killed) continue;
    Tween(s).Kill(complete);
    ++n;
  }
  return n;
}

int TweenManager::KillById(std::string_view id, bool complete) {
  int n = 0;
  const auto snapshot = tweens_;
  for (const auto& s : snapshot) {
    if (s->killed || s->nested || s->id != id) continue;
    Tween(s).Kill(complete);
    ++n;
  }
  return n;
}

void TweenManager::KillAll() {
  const auto snapshot = tweens_;
  for (const auto& s : snapshot) s->Kill();
  tweens_.clear();
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                           [](const auto& s) { return !s->killed && !s->nested && s->TargetAlive(); }));
}

void TweenManager::Step(float deltaSeconds) {
  stepping_ = true;
  // Tweens created during this step first move in the next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenState* s = tweens_[i].get();
    if (s->killed || s->nested) continue;
    if (!s->TargetAlive()) {
      s->killed = true;  // its object is gone: no callbacks
      continue;
    }
    if (s->paused) continue;
    try {
      if (s->tick) {
        s->elapsed += deltaSeconds;
        s->tick(deltaSeconds);
      } else if (s->Goto(s->elapsed + deltaSeconds)) {
        s->Kill();
      }
    } catch (const std::exception& e) {
      Log::Errorf("tween failed: {}", e.what());
      s->Kill();
    }
  }
  stepping_ = false;
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return s->killed || s->nested; }),
                tweens_.end());
}

}  // namespace engine
