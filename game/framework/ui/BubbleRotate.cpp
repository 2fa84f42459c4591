/*
 * Restarts an endless back-and-forth rotation at each enabling.
 */
#include "game/framework/ui/BubbleRotate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

SKY_REGISTER_COMPONENT(BubbleRotate);

void BubbleRotate::OnEnable() {
  engine::Transform& t = GetTransform();
  // Ends the previous endless tween, or two would turn the object.
  engine::Tweens::Kill(t);
  t.SetLocalRotation(4.0f);
  engine::Tweens::LocalRotate(t, -4.0f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}
