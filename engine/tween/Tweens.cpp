/*
 * Builds tweens from a getter, a setter and an end value, and adds them to the running engine's
 * manager. The typed methods only supply the two functions for a property of the transform; Make
 * turns them into the capture and apply steps that TweenState::Goto calls. An engine must be
 * current when a tween is created.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenMath.h"

namespace engine {

namespace {

// The getter runs once, when the tween starts, and the setter on each move after that. Both are
// called only while the target's life token says it is alive, which is why they may hold plain
// references to the target.
template <class T>
Tween Make(const Object& target, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
  auto state = std::make_shared<TweenState>();
  state->target = &target;
  state->targetLife = target.Life();
  // Negative and NaN durations fail the comparison and become 0, so the tween jumps to its end on
  // its first move.
  state->duration = duration > 0.0f ? duration : 0.0f;
  // Shared by the two functions below: capture fills it, apply reads it.
  auto from = std::make_shared<T>();
  state->capture = [from, get = std::move(get)] { *from = get(); };
  // TweenLerp returns `to` itself at p = 1, so the value ends without a rounding error.
  state->apply = [from, to, set = std::move(set)](float p) { set(TweenLerp(*from, to, p)); };
  return Engine::Current().GetTweens().Add(std::move(state));
}

}  // namespace

Tween Tweens::Move(Transform& t, Vector3 to, float duration) {
  return Make<Vector3>(
      t, [&t] { return t.Position(); }, [&t](Vector3 v) { t.SetPosition(v); }, to, duration);
}

namespace {

// A tween of one axis of the world or local position.
Tween MoveAxis(Transform& t, int axis, bool world, float to, float duration) {
  auto get = [&t, axis, world] {
    const Vector3 p = world ? t.Position() : t.LocalPosition();
    // Axis 0 is x, any other value is y.
    return axis == 0 ? p.x : p.y;
  };
  auto set = [&t, axis, world](float v) {
    // Reads the position again for each write and changes one axis, so an x tween and a y tween
    // can run together on one transform.
    Vector3 p = world ? t.Position() : t.LocalPosition();
    (axis == 0 ? p.x : p.y) = v;
    if (world) {
      t.SetPosition(p);
    } else {
      t.SetLocalPosition(p);
    }
  };
  return Make<float>(t, get, set, to, duration);
}

}  // namespace

Tween Tweens::MoveX(Transform& t, float to, float duration) { return MoveAxis(t, 0, true, to, duration); }
Tween Tweens::MoveY(Transform& t, float to, float duration) { return MoveAxis(t, 1, true, to, duration); }

Tween Tweens::LocalMove(Transform& t, Vector3 to, float duration) {
  return Make<Vector3>(
      t, [&t] { return t.LocalPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); }, to, duration);
}

Tween Tweens::LocalMoveX(Transform& t, float to, float duration) { return MoveAxis(t, 0, false, to, duration); }
Tween Tweens::LocalMoveY(Transform& t, float to, float duration) { return MoveAxis(t, 1, false, to, duration); }

Tween Tweens::Scale(Transform& t, Vector3 to, float duration) {
  return Make<Vector3>(
      t, [&t] { return t.LocalScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); }, to, duration);
}

// Degrees are blended as a plain number, with no search for the shorter way round: from 350 to 10
// the halfway value is 180.
Tween Tweens::LocalRotate(Transform& t, float degrees, float duration) {
  return Make<float>(
      t, [&t] { return t.LocalRotation(); }, [&t](float r) { t.SetLocalRotation(r); }, degrees, duration);
}

// The target only decides how long the tween lives and which Kill finds it. Whatever else the two
// functions refer to must last as long as the target does.
Tween Tweens::To(const Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration) {
  return Make<float>(target, std::move(get), std::move(set), to, duration);
}
Tween Tweens::To(const Object& target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                 float duration) {
  return Make<Vector2>(target, std::move(get), std::move(set), to, duration);
}
Tween Tweens::To(const Object& target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                 float duration) {
  return Make<Vector3>(target, std::move(get), std::move(set), to, duration);
}
Tween Tweens::To(const Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                 float duration) {
  return Make<Color>(target, std::move(get), std::move(set), to, duration);
}

// With neither capture nor apply, Goto only advances the time and runs the callbacks.
Tween Tweens::Empty(const Object& target, float duration) {
  auto state = std::make_shared<TweenState>();
  state->target = &target;
  state->targetLife = target.Life();
  state->duration = duration > 0.0f ? duration : 0.0f;
  return Engine::Current().GetTweens().Add(std::move(state));
}

Sequence Tweens::NewSequence() { return Engine::Current().GetTweens().NewSequence(); }

Sequence Tweens::NewSequence(const Object& target) {
  Sequence s = NewSequence();
  // Makes the sequence itself findable by Kill, which passes over the nested tweens inside it even
  // when they have the same target.
  s.SetTarget(target);
  return s;
}

int Tweens::Kill(const Object& target, bool complete) { return Engine::Current().GetTweens().Kill(target, complete); }

}  // namespace engine
