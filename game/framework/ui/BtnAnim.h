#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"

// Plays its animator's "play" trigger every 2 seconds, the first time up to a second early or late,
// so that buttons side by side do not all move together.
class BtnAnim : public engine::Behavior {
  SKY_COMPONENT(BtnAnim)

 public:
  engine::Ref<engine::Animator> btnAnimator;
  float animatorTime = 0.0f;
  float time = 0.0f;

  void Bind(engine::Fields& f) override;

 protected:
  void OnStart() override;
  void Update() override;
};
