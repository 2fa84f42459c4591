#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Objects that animate themselves in code, stepped together by one ticker among the tweens: they get
// the tweens' frame time at the tweens' place in the frame, and one started while the tweens step
// first moves in the next frame, as a tween created there would. Many short animations (a damage
// number per hit) then cost no tween objects each. Main thread only.
class FrameAnimations {
 public:
  class Animated {
   public:
    Animated() = default;
    Animated(const Animated&) = delete;
    Animated& operator=(const Animated&) = delete;
    virtual ~Animated();

    bool IsAnimating() const { return owner_ != nullptr; }

   protected:
    // Moves on by `delta` seconds; false once the animation is over, which stops it.
    virtual bool Advance(float delta) = 0;

   private:
    friend class FrameAnimations;
    FrameAnimations* owner_ = nullptr;
    size_t slot_ = 0;
    // The frame in which it was started during the tweens' step: it does not move in that frame.
    int64_t waitFrame_ = -1;
  };

  FrameAnimations() = default;
  FrameAnimations(const FrameAnimations&) = delete;
  FrameAnimations& operator=(const FrameAnimations&) = delete;
  ~FrameAnimations();

  // Steps `animated` from now on (on the running engine); nothing when it already runs here. One
  // object runs in one set at a time: starting it here stops it elsewhere.
  void Start(Animated& animated);
  // Nothing when it does not run here.
  void Stop(Animated& animated);
  size_t Count() const { return items_.size() - holes_; }

 private:
  void Step(float delta);
  void Compact();

  // Stopped objects leave null holes, closed after each step.
  std::vector<Animated*> items_;
  size_t holes_ = 0;
  Tween ticker_;
};

}  // namespace engine
