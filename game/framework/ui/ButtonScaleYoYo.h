#pragma once

#include "engine/core/Behavior.h"

// Pulses its object between scale 1 and 1.1 for as long as it is enabled.
class ButtonScaleYoYo : public engine::Behavior {
  SKY_COMPONENT(ButtonScaleYoYo)

 protected:
  void OnEnable() override;
};
