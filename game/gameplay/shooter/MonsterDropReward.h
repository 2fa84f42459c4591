#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/BigInteger.h"
#include "engine/ui/Animator.h"
#include "game/framework/pool/BasePoolObject.h"
#include "game/gameplay/shooter/CoinFlight.h"

// The coins of a kill or of a sold ship (pool 4): they burst where the caller placed the drop, fly to
// the coin counter, and only on arrival are they added to the balance.
class MonsterDropReward : public BasePoolObject {
  SKY_COMPONENT(MonsterDropReward)

 public:
  static constexpr int PoolId = 4;
  static constexpr float kBurstSeconds = 0.5f;

  std::vector<engine::Ref<engine::Transform>> coins;
  engine::Ref<engine::Animator> ani;

  // Coins only; any other item does nothing. The drop returns to its pool when it credits.
  void Drop(int itemId, const engine::BigInteger& count, float duration);

  void OnSpawn() override;
  void OnDespawn() override;
  void Bind(engine::Fields& f) override;

 protected:
  void OnCreate() override;

 private:
  CoinFlight flight_;
};
