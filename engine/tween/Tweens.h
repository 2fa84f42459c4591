#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Creates tweens on the running engine. Each is bound to its target: it dies with it and
// `Tweens::Kill(target)` stops it. Start values are read when the delay has passed.
class Tweens {
 public:
  static Tween Move(Transform& t, Vector3 to, float duration);
  static Tween MoveX(Transform& t, float to, float duration);
  static Tween MoveY(Transform& t, float to, float duration);
  static Tween LocalMove(Transform& t, Vector3 to, float duration);
  static Tween LocalMoveX(Transform& t, float to, float duration);
  static Tween LocalMoveY(Transform& t, float to, float duration);
  static Tween Scale(Transform& t, Vector3 to, float duration);
  static Tween Scale(Transform& t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }
  // Rotates about z to `degrees` (local).
  static Tween LocalRotate(Transform& t, float degrees, float duration);

  // Generic tweens of a value reached through a getter and a setter.
  static Tween To(const Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration);
  static Tween To(const Object& target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                  float duration);
  static Tween To(const Object& target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                  float duration);
  static Tween To(const Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                  float duration);
  // A tween that changes nothing (a timed callback host for sequences and delays).
  static Tween Empty(const Object& target, float duration);

  static Sequence NewSequence();
  static Sequence NewSequence(const Object& target);
  static int Kill(const Object& target, bool complete = false);
};

}  // namespace engine
