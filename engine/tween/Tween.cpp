/*
 * Moves tweens and sequences along their own clocks. Goto turns a time since creation into a loop
 * and a position within it, then either applies an eased value or hands the children of a sequence
 * their own local times. A nested tween is skipped by the manager's step, so its sequence drives
 * it. Handles only edit the shared state; the Sequence methods also need a state to be there, as
 * they use it unchecked.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Puts a started tween (and, for a sequence, its children) back at its start values.
void Rewind(TweenState& s) {
  if (!s.started) return;
  if (s.isSequence) {
    // Last child first: when several children drive the same value, the start value of the
    // earliest is written last and stays.
    for (auto it = s.children.rbegin(); it != s.children.rend(); ++it) {
      it->fired = false;
      if (it->tween) Rewind(*it->tween);
    }
  } else if (s.apply && s.TargetAlive()) {
    s.apply(0.0f);
  }
  // `started` stays true, so the next pass reuses the captured start values instead of reading
  // them again.
  s.elapsed = 0.0;
  s.completed = false;
  s.lastLoop = 0;
}

}  // namespace

bool TweenState::Goto(double time) {
  if (killed) return true;
  elapsed = time;
  if (time < delay) return false;
  if (!started) {
    started = true;
    if (capture && TargetAlive()) capture();
    if (onStart) onStart();
  }
  const double t = time - delay;
  bool done = false;
  int loop = 0;
  double local = 0.0;
  // Without a length there is nothing to divide by: a finite tween ends at once on its last loop,
  // an endless one stays in loop 0 and does not end.
  if (duration <= 0.0) {
    done = loops >= 0;
    loop = loops > 0 ? loops - 1 : 0;
    local = 0.0;
  } else if (loops >= 0 && t >= duration * loops) {
    // Holds the end of the last loop. With 3 loops of 2 s and t = 6.5 this gives loop 2 at 2 s,
    // where the division below would give a fourth loop.
    done = true;
    loop = std::max(loops - 1, 0);
    local = duration;
  } else {
    loop = static_cast<int>(std::floor(t / duration));
    local = t - loop * duration;
  }

  if (isSequence) {
    // A new loop replays the timeline, so callbacks may fire again and children return to their
    // start values.
    if (loop != lastLoop) {
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        it->fired = false;
        if (it->tween) Rewind(*it->tween);
      }
    }
    for (Child& child : children) {
      // A callback or a child may have killed this sequence; the later children are then left
      // alone.
      if (killed) break;
      if (child.callback) {
        if (!child.fired && local >= child.at) {
          child.fired = true;
          child.callback();
        }
      } else if (child.tween && local >= child.at && !child.tween->completed) {
        const double full = child.tween->FullDuration();
        child.tween->Goto(std::min(local - child.at, full));
      }
    }
  } else if (apply && TargetAlive()) {
    const double fraction = duration > 0.0 ? local / duration : 1.0;
    // Yoyo runs odd loops backwards: a quarter into loop 1 gives p = 0.75, which is then eased.
    const bool forward = loopType == LoopType::Restart || loop % 2 == 0;
    const float p = static_cast<float>(forward ? fraction : 1.0 - fraction);
    apply(EaseValue(ease, p));
  }

  // One call for each loop boundary passed, even several in one step; the end of the last loop is
  // reported below. Jumping over 3 loops at once makes 2 calls here and 1 there.
  for (int i = lastLoop; i < loop; ++i) {
    if (onStepComplete) onStepComplete();
  }
  lastLoop = loop;
  if (onUpdate) onUpdate();
  if (done && !completed) {
    completed = true;
    if (onStepComplete) onStepComplete();
    if (onComplete) onComplete();
  }
  return done;
}

void TweenState::Kill() {
  if (killed) return;
  killed = true;
  if (onKill) {
    // `killed` is already set, so a Kill from inside the callback returns at once. Moving the
    // function out also frees what it captured after the call.
    auto fn = std::move(onKill);
    fn();
  }
}

Tween& Tween::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // NaN and infinite delays are ignored, negative ones become 0.
  if (state_ && std::isfinite(seconds)) state_->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (state_) {
    // Any negative count means for ever, and 0 counts as 1.
    state_->loops = loops < 0 ? -1 : std::max(loops, 1);
    state_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  if (state_) {
    state_->target = &target;
    state_->targetLife = target.Life();
  }
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (state_) state_->id = std::move(id);
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  if (state_) state_->onStart = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (state_) state_->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
  if (state_) state_->onStepComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (state_) state_->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  if (state_) state_->onKill = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!state_ || state_->killed) return;
  if (complete && state_->TargetAlive()) {
    const double end = state_->loops < 0 ? state_->delay + state_->duration : state_->FullDuration();
    state_->Goto(end);
  }
  state_->Kill();
}

void Tween::Pause() {
  if (state_) state_->paused = true;
}
void Tween::Play() {
  if (state_) state_->paused = false;
}
bool Tween::IsActive() const { return state_ && !state_->killed; }
bool Tween::IsPlaying() const { return IsActive() && !state_->paused; }
float Tween::Duration(bool includeLoops) const {
  if (!state_) return 0.0f;
  return static_cast<float>(includeLoops ? state_->duration * std::max(state_->loops, 1) : state_->duration);
}
float Tween::Elapsed() const { return state_ ? static_cast<float>(state_->elapsed) : 0.0f; }

void Sequence::Place(double at, const Tween& tween) {
  if (!tween.State()) return;
  auto& s = *State();
  // The manager drops nested tweens from its list after a step; the pointer stored in `children`
  // keeps this one alive.
  tween.State()->nested = true;
  s.children.push_back({at, tween.State(), nullptr, false});
  // The length is read now, so set the child's delay and loops before adding it. Placed at 1 s
  // with a delay of 0.5 s and 2 loops of 1 s, it stretches the sequence to 3.5 s.
  s.duration = std::max(s.duration, at + tween.State()->FullDuration());
}

Sequence& Sequence::Append(Tween tween) {
  // Remembered for Join, which keeps using this start even after an interval or an Insert.
  lastStart_ = State()->duration;
  Place(lastStart_, tween);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  Place(lastStart_, tween);
  return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
  Place(at, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  State()->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  auto& s = *State();
  // Sits at the current end without lengthening the sequence; it still fires, as the last step
  // reaches exactly that time.
  s.children.push_back({s.duration, nullptr, std::move(fn), false});
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  auto& s = *State();
  s.children.push_back({at, nullptr, std::move(fn), false});
  s.duration = std::max(s.duration, static_cast<double>(at));
  return *this;
}

}  // namespace engine
