#pragma once

#include "engine/core/Behavior.h"

// Presses its object in a little (0.95) while the pointer is down on it.
class ButtonScale : public engine::Behavior {
  SKY_COMPONENT(ButtonScale)

 protected:
  void OnStart() override;
};
