#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/BigInteger.h"
#include "engine/ui/Animator.h"
#include "game/framework/singleton/MonoSingleton.h"
#include "game/gameplay/shooter/CoinFlight.h"

// The one bigger drop of a boss's coins, in the scene: shown for the burst and the flight, then hidden;
// each drop credits its own amount when its coins arrive, even when a second drop started meanwhile.
class BossDropReward : public MonoSingleton<BossDropReward> {
  SKY_COMPONENT(BossDropReward)

 public:
  static constexpr float kBurstSeconds = 0.8f;
  static constexpr float kFlightSeconds = 0.3f;

  std::vector<engine::Ref<engine::Transform>> coins;
  engine::Ref<engine::Animator> ani;

  void Drop(int itemId, const engine::BigInteger& count);

  void Bind(engine::Fields& f) override;

 protected:
  // Hidden until the first boss dies.
  void OnInstanceCreate() override;

 private:
  CoinFlight flight_;
};
