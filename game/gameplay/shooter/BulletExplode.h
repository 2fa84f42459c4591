#pragma once

#include <string_view>

#include "game/gameplay/shooter/AnimatedEffect.h"

// The spark where a bullet hit (pool 9): "bulletExplode".
class BulletExplode : public AnimatedEffect {
  SKY_COMPONENT(BulletExplode)

 public:
  static constexpr int PoolId = 9;

 protected:
  std::string_view StateName() const override { return "bulletExplode"; }
};
