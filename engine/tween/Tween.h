#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Sequence;
class TweenManager;

// The state of one tween or sequence; shared by the manager and the handles given to game code.
struct TweenState {
  // Target: the tween is killed (without callbacks) once it dies; `Kill(target)` finds it.
  std::shared_ptr<LifeToken> targetLife;
  const Object* target = nullptr;
  std::string id;

  double duration = 0.0;  // one loop, without the delay
  double delay = 0.0;
  double elapsed = 0.0;  // since creation, delay included
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;

  bool started = false;  // start values captured
  bool paused = false;
  bool killed = false;
  bool completed = false;
  bool nested = false;  // owned by a sequence

  // Captures the start values (called when the delay has passed).
  std::function<void()> capture;
  // Applies the eased fraction (0 = start value, 1 = end value).
  std::function<void(float)> apply;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
  // Tickers only: called with every step's frame time until the ticker is killed.
  std::function<void(float)> tick;

  // Sequences only: children by their start time, and callbacks at times.
  struct Child {
    double at = 0.0;
    std::shared_ptr<TweenState> tween;  // or a callback
    std::function<void()> callback;
    bool fired = false;
  };
  std::vector<Child> children;
  bool isSequence = false;
  int lastLoop = 0;

  bool TargetAlive() const { return !targetLife || targetLife->alive; }
  // Duration of every loop together (infinite loops count once).
  double FullDuration() const { return delay + duration * (loops < 0 ? 1 : loops); }
  // Moves to `time` since creation (delay included); answers true when it reached its end.
  bool Goto(double time);
  // Marks it killed and calls `onKill` once.
  void Kill();
};

// A handle to a running tween: set it up right after creating it, in any order.
//   Tweens::LocalMove(transform, {0, 100, 0}, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
// Handles stay valid after the tween ends (they then do nothing).
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // `loops` -1 repeats for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetTarget(const Object& target);
  Tween& SetId(std::string id);
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // Stops it; with `complete` it first jumps to its end and runs `OnComplete`.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();
  bool IsActive() const;
  bool IsPlaying() const;
  float Duration(bool includeLoops = true) const;
  float Elapsed() const;

  const std::shared_ptr<TweenState>& State() const { return state_; }

 private:
  std::shared_ptr<TweenState> state_;
};

// A timeline of tweens and callbacks. Children are added before the sequence first runs.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<TweenState> state) : Tween(std::move(state)) {}

  // After everything added so far.
  Sequence& Append(Tween tween);
  // At the same start as the last appended or joined tween.
  Sequence& Join(Tween tween);
  Sequence& Insert(float at, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 private:
  // Puts a tween on the timeline at `at` seconds; the sequence owns it from then on.
  void Place(double at, const Tween& tween);
  double lastStart_ = 0.0;
};

}  // namespace engine
