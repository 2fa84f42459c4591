#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"

// Picks the canvas scaler's width-or-height match for the screen's shape when it starts: phones (2:3
// or taller) follow the width, tablets sit half way.
class CanvasScalerAdapt : public engine::Behavior {
  SKY_COMPONENT(CanvasScalerAdapt)

 public:
  static constexpr float kPhoneAspect = 0.6666667f;
  engine::Ref<engine::CanvasScaler> canvasScaler;
  float phoneMatchWidthOrHeight = 0.0f;
  float padMatchWidthOrHeight = 0.5f;

  void Bind(engine::Fields& f) override;

 protected:
  void OnStart() override;
};
