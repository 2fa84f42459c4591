#pragma once

#include "engine/core/Behavior.h"

// The home screen's cash-out button.
class BtnWithDraw : public engine::Behavior {
  SKY_COMPONENT(BtnWithDraw)

 public:
  // Bound to the button's click in the scene.
  void OnWithDrawClick();

  void Bind(engine::Fields& f) override;
};
