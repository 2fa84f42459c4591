#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/BigInteger.h"
#include "engine/math/Vector3.h"
#include "game/framework/data/tables/BattleshipData.h"
#include "game/framework/pool/BasePoolObject.h"

class Monster;

// A homing shot of a ship (pool 3). Every battle step it turns toward its target, sweeps the path of
// this step for the first monster it touches, and moves on; a hit, or a target lost for good, queues it
// for return to the pool at the end of the bullet step. It re-targets at most once.
class Bullet : public BasePoolObject {
  SKY_COMPONENT(Bullet)

 public:
  static constexpr int PoolId = 3;

  const BattleshipData* battleshipData = nullptr;
  // World units per second.
  int speed = 1;
  bool searchAgain = false;
  // World units between two sample points of the sweep.
  float step = 1.0f;
  engine::Vector3 moveDir{};
  // Distance of this step.
  float moveDelta = 0.0f;

  void Initialize(const BattleshipData& data);
  // The ship's attack raised by the attack-power tech.
  engine::BigInteger GetPower() const;
  void OnUpdate(float delta);

  Monster* GetTarget() const;
  void SetTarget(Monster* monster);
  // True once the target died or went back to its pool (a later monster may reuse the object).
  bool IsTargetDead() const;
  // Queued for return at the end of this bullet step.
  bool IsQueued() const { return queued_; }
  // Asks for what the next step of this bullet reads beyond the bullet itself (its transform and its
  // target's handle) to be brought into cache.
  void Prefetch() const;

  void OnSpawn() override;
  void OnDespawn() override;
  void Bind(engine::Fields& f) override;

 private:
  friend class BulletController;

  engine::Ref<Monster> target_;
  uint64_t targetSpawn_ = 0;
  bool queued_ = false;
};
