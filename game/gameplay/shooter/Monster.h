#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/BigInteger.h"
#include "engine/math/Vector3.h"
#include "engine/tween/FrameAnimations.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UiRect.h"
#include "game/framework/data/tables/MonsterData.h"
#include "game/framework/pool/UpdatePoolObj.h"
#include "game/gameplay/shooter/DamageTextType.h"
#include "game/gameplay/shooter/MonsterReward.h"
#include "game/gameplay/shooter/MonsterType.h"

class LifeBar;

// A monster of the battle (pool 0): it comes down from the spawn line, steering toward the field's
// centre line, takes big-integer damage from bullets and the hero, and when its HP reaches 0 explodes,
// drops its coins and reports the kill. Normal monsters show a sprite and a life bar; bosses a skeleton
// and the home screen's boss bar. Positions are world units of the battle plane (x 0 is the centre line).
//
// Every hand-out from the pool is a new spawn with its own `SpawnId`: code that remembers a monster
// across frames (a delayed hit, a bullet's target) compares it, so that it never acts on a later
// monster that reuses the pooled object.
class Monster : public UpdatePoolObj, private engine::FrameAnimations::Animated {
  SKY_COMPONENT(Monster)

 public:
  static constexpr int PoolId = 0;

  engine::BigInteger blood;
  float bloodMul = 1.0f;
  int speed = 0;
  MonsterType type = MonsterType::Normal;
  MonsterReward reward;
  // The planet; a monster without target stands still.
  engine::Ref<engine::Transform> target;
  bool IsDead = false;
  float radius = 0.0f;
  const MonsterData* monsterData = nullptr;
  engine::Ref<LifeBar> lifeBar;
  engine::Ref<engine::SkeletonGraphic> BossSG;
  engine::Vector3 moveDir{};
  engine::Ref<engine::UiRect> rectTransform;
  engine::Ref<engine::Image> image;

  // The row's HP times the level's multiplier (truncated), as at spawn.
  engine::BigInteger fullBlood() const;
  bool IsBoss() const { return monsterData && monsterData->Boss; }
  // Changes with every hand-out and every return to the pool.
  uint64_t SpawnId() const { return spawnId_; }
  // Alive and still the spawn `spawnId` names.
  bool IsSameSpawn(uint64_t spawnId) const { return IsSpawned() && spawnId_ == spawnId; }

  engine::Vector3 Position() const { return GetTransform().Position(); }
  // Moves it on the battle plane; monsters move only through here, so the hit tests see every move.
  void SetPosition(engine::Vector3 position);

  // Takes its row: speed, body picture or skeleton; a boss announces itself.
  void Init(const MonsterData& data);
  void OnDamage(DamageTextType damageType, const engine::BigInteger& damage);
  void OnUpdate(float delta) override;
  void MoveForward(float delta);
  void OnSpawn() override;
  void OnDespawn() override;

  void Bind(engine::Fields& f) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnHurt();
  void OnDead();
  // The hurt reaction's step (it plays in code on the tweens' clock: a busy battle hurts hundreds of
  // monsters a frame).
  bool Advance(float delta) override;

  double hurtElapsed_ = 0.0;
  uint64_t spawnId_ = 0;
  static inline uint64_t nextSpawnId_ = 0;
};
