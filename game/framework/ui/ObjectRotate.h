#pragma once

#include "engine/core/Behavior.h"

// Turns its object about its own forward axis at `speed` degrees a second, counter-clockwise when
// `isReverse`.
class ObjectRotate : public engine::Behavior {
  SKY_COMPONENT(ObjectRotate)

 public:
  float speed = 50.0f;
  bool isReverse = true;

  void Bind(engine::Fields& f) override;

 protected:
  void Update() override;
};
