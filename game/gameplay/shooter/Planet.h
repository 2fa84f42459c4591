#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

// A stone drifting across the backdrop, down and to the left, on engine time (it drifts on while the
// battle is paused); it removes itself once it has passed its end point.
class Planet : public engine::Behavior {
  SKY_COMPONENT(Planet)

 public:
  float SpeedX = 20.0f;
  float SpeedY = 5.0f;
  // World position of the end point.
  engine::Vector2 TargetPos;
  engine::Ref<engine::Image> Img;

  // The stone's picture by type (below 26, 26..50, 51..75, above 75), a random size and `alpha`.
  void SetType(int type, float alpha);
  void SetTargetPosition(float x, float y) { TargetPos = {x, y}; }
  void MoveForward(float delta);

  void Bind(engine::Fields& f) override;

 protected:
  void OnCreate() override;
  void Update() override;
};
