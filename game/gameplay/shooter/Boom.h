#pragma once

#include <string_view>

#include "engine/tween/Tween.h"
#include "game/gameplay/shooter/AnimatedEffect.h"

// The explosion of a dead monster (pool 8): "boom", growing while it plays.
class Boom : public AnimatedEffect {
  SKY_COMPONENT(Boom)

 public:
  static constexpr int PoolId = 8;
  static constexpr float kGrowSeconds = 0.583f;

  // Grows to `scale` over the animation's length.
  void PlayScale(float scale);

  void OnSpawn() override;
  void OnDespawn() override;

 protected:
  std::string_view StateName() const override { return "boom"; }

 private:
  engine::Tween grow_;
};
