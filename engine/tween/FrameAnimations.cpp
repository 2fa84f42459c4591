#include "engine/tween/FrameAnimations.h"

#include "engine/core/Engine.h"
#include "engine/core/Holes.h"
#include "engine/tween/TweenManager.h"

namespace engine {

FrameAnimations::Animated::~Animated() {
  if (owner_) owner_->Stop(*this);
}

FrameAnimations::~FrameAnimations() {
  for (Animated* a : items_) {
    if (a) a->owner_ = nullptr;
  }
  ticker_.Kill();
}

void FrameAnimations::Start(Animated& animated) {
  if (animated.owner_ == this) return;
  if (animated.owner_) animated.owner_->Stop(animated);
  Engine& engine = Engine::Current();
  // A ticker dies with every tween when the engine quits; the next start makes a new one.
  if (!ticker_.IsActive()) ticker_ = engine.GetTweens().AddTicker([this](float delta) { Step(delta); });
  animated.owner_ = this;
  animated.slot_ = items_.size();
  animated.waitFrame_ = engine.GetTweens().IsStepping() ? engine.GetTime().FrameCount() : -1;
  items_.push_back(&animated);
}

void FrameAnimations::Stop(Animated& animated) {
  if (animated.owner_ != this) return;
  items_[animated.slot_] = nullptr;
  ++holes_;
  animated.owner_ = nullptr;
}

void FrameAnimations::Step(float delta) {
  const int64_t frame = Engine::Current().GetTime().FrameCount();
  // Those started during this walk wait for the next step, like tweens created during a step.
  const size_t count = items_.size();
  for (size_t i = 0; i < count; ++i) {
    Animated* a = items_[i];
    if (!a || a->waitFrame_ == frame) continue;
    // Over, unless it was stopped (or stopped and started again) while it moved.
    if (!a->Advance(delta) && items_[i] == a) Stop(*a);
  }
  Compact();
}

void FrameAnimations::Compact() {
  CloseHoles(items_, holes_, [](Animated& a, size_t index) { a.slot_ = index; });
}

}  // namespace engine
