/*
 * Each enable kills the running tweens and resets the scale to 1, so the endless pulse starts from
 * the same size.
 */
#include "game/framework/ui/ButtonScaleYoYo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

SKY_REGISTER_COMPONENT(ButtonScaleYoYo);

void ButtonScaleYoYo::OnEnable() {
  engine::Transform& t = GetTransform();
  engine::Tweens::Kill(t);
  t.SetLocalScale(1.0f);
  engine::Tweens::Scale(t, 1.1f, 0.6f).SetLoops(-1, engine::LoopType::Yoyo);
}
