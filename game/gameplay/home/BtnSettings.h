#pragma once

#include "engine/core/Behavior.h"

// The home screen's settings button.
class BtnSettings : public engine::Behavior {
  SKY_COMPONENT(BtnSettings)

 public:
  // Bound to the button's click in the scene.
  void OnSettingsClick();

  void Bind(engine::Fields& f) override;
};
