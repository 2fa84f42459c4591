/*
 * Adds up frame time and fires the trigger whenever the sum reaches the interval.
 */
#include "game/framework/ui/BtnAnim.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"

SKY_REGISTER_COMPONENT(BtnAnim);

void BtnAnim::Bind(engine::Fields& f) {
  f.Ref("btnAnimator", btnAnimator);
  f.Value("animatorTime", animatorTime);
  f.Value("time", time);
}

void BtnAnim::OnStart() {
  animatorTime = 2.0f;
  // With time at 0, a draw of 0.5 brings the first play after 1.5 s, later ones after 2 s.
  time += engine::Engine::Current().GetRandom().Range(-1.0f, 1.0f);
}

void BtnAnim::Update() {
  time += engine::Engine::Current().GetTime().DeltaTime();
  if (time < animatorTime) return;
  time = 0.0f;
  if (btnAnimator) btnAnimator->SetTrigger("play");
}
