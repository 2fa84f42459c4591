/*
 * Plays a button's click effects. OnClick picks the steps by type and hands each to After, which
 * runs it at once or through the scheduler. The steps look up their targets when they run, so a
 * target missing by then just skips the effect.
 */
#include "game/framework/ui/ButtonAnimationBehavior.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

SKY_REGISTER_COMPONENT(ButtonAnimationBehavior);

void ButtonAnimationBehavior::Bind(engine::Fields& f) {
  f.Value("type", type);
  f.Value("SwapTexture", SwapTexture);
  f.Ref("SwapTarget", SwapTarget);
  f.Ref("ScaleTarget", ScaleTarget);
  f.Value("Scale_Delay", Scale_Delay);
  f.Value("SwapTexture_Delay", SwapTexture_Delay);
}

void ButtonAnimationBehavior::After(float seconds, void (ButtonAnimationBehavior::*step)()) {
  // Without a delay the step runs within the click itself, not through the scheduler.
  if (seconds <= 0.0f) {
    (this->*step)();
    return;
  }
  engine::Engine::Current().GetScheduler().Delay(*this, seconds, [this, step] { (this->*step)(); });
}

void ButtonAnimationBehavior::OnClick() {
  if (type == ButtonAnimation::Scale || type == ButtonAnimation::ScaleAndSwapImage) {
    After(Scale_Delay, &ButtonAnimationBehavior::ScaleAnimation);
  }
  // Not an else: ScaleAndSwapImage enters both branches, each with its own delay, and Count enters
  // neither.
  if (type == ButtonAnimation::SwapImage || type == ButtonAnimation::ScaleAndSwapImage) {
    After(SwapTexture_Delay, &ButtonAnimationBehavior::SwapImage);
  }
}

void ButtonAnimationBehavior::ScaleAnimation() {
  engine::Transform* target = ScaleTarget.Get();
  if (!target) return;
  // Two yoyo loops are one way out and one back, 0.3 s in all.
  engine::Tweens::Scale(*target, 1.2f, 0.15f).SetLoops(2, engine::LoopType::Yoyo).SetEase(engine::Ease::InSine);
}

void ButtonAnimationBehavior::SwapImage() {
  engine::Transform* target = SwapTarget.Get();
  if (!target || !SwapTexture) return;
  if (auto* image = target->GetObject().GetComponent<engine::Image>()) {
    // An Image shows sprites, so the texture is wrapped in one; a RawImage takes it directly.
    image->SetSprite(engine::Sprite::Create(SwapTexture, engine::Vector2{0.0f, 0.0f}));
  } else if (auto* raw = target->GetObject().GetComponent<engine::RawImage>()) {
    raw->SetTexture(SwapTexture);
  }
}
