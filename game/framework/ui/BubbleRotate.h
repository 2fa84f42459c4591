#pragma once

#include "engine/core/Behavior.h"

// Wobbles its object between +4 and -4 degrees for as long as it is enabled.
class BubbleRotate : public engine::Behavior {
  SKY_COMPONENT(BubbleRotate)

 protected:
  void OnEnable() override;
};
