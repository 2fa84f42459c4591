#pragma once

#include "engine/core/Behavior.h"

// The home screen's shop button.
class BtnShop : public engine::Behavior {
  SKY_COMPONENT(BtnShop)

 public:
  // Bound to the button's click in the scene.
  void OnShopClick();

  void Bind(engine::Fields& f) override;
};
