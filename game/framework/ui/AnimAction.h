#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"

// Removes its object once its animator has played the state "ball" to the end.
class AnimAction : public engine::Behavior {
  SKY_COMPONENT(AnimAction)

 public:
  engine::Ref<engine::Animator> animator;

  void Bind(engine::Fields& f) override;

 protected:
  void OnStart() override;
  void Update() override;
};
