#pragma once

#include <string_view>

#include "game/gameplay/shooter/AnimatedEffect.h"

// The muzzle fire effect: "fire". It shares pool 8 with the explosions, but the battle takes its fire
// from each ship's own particle effect, so no code hands this one out.
class fire : public AnimatedEffect {
  SKY_COMPONENT(fire)

 public:
  static constexpr int PoolId = 8;

 protected:
  std::string_view StateName() const override { return "fire"; }
};
