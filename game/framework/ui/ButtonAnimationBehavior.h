#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "game/framework/ui/ButtonAnimation.h"

// What an action button does to look clicked: a quick pulse of `ScaleTarget`, a new picture on
// `SwapTarget`, or both, each after its own delay.
class ButtonAnimationBehavior : public engine::Behavior {
  SKY_COMPONENT(ButtonAnimationBehavior)

 public:
  ButtonAnimation type = ButtonAnimation::Scale;
  engine::TextureRef SwapTexture;
  engine::Ref<engine::Transform> SwapTarget;
  engine::Ref<engine::Transform> ScaleTarget;
  float Scale_Delay = 0.0f;
  float SwapTexture_Delay = 0.0f;

  void OnClick();
  // Scales `ScaleTarget` to 1.2 and back.
  void ScaleAnimation();
  // Shows the whole `SwapTexture` on `SwapTarget`'s image (or raw image).
  void SwapImage();

  void Bind(engine::Fields& f) override;

 private:
  void After(float seconds, void (ButtonAnimationBehavior::*step)());
};
