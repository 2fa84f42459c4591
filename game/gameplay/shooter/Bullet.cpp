/*
 * Steers a bullet through one battle step at a time and decides when its flight ends. OnUpdate
 * aims, tests this step's path for a hit, moves, and then either queues the bullet or looks for a
 * new target. The target is a handle plus a spawn number, written together by SetTarget, so a
 * monster object reused by its pool is not mistaken for the old target.
 */
#include "game/gameplay/shooter/Bullet.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Prefetch.h"
#include "game/framework/data/tables/SkillData.h"
#include "game/framework/persist/CannonSkillType.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/economy/CannonSKillManager.h"
#include "game/gameplay/shooter/BulletController.h"
#include "game/gameplay/shooter/BulletExplode.h"
#include "game/gameplay/shooter/LevelManager.h"
#include "game/gameplay/shooter/Monster.h"
#include "game/gameplay/shooter/MonsterController.h"
#include "game/gameplay/shooter/RecentResults.h"

SKY_REGISTER_COMPONENT(Bullet);

void Bullet::Bind(engine::Fields& f) {
  BasePoolObject::Bind(f);
  f.Value("step", step);
}

void Bullet::Initialize(const BattleshipData& data) {
  // Keeps a pointer to the row, which must therefore outlive the bullet's use of it.
  battleshipData = &data;
  // The table value is doubled: 300 flies at 600 units per second.
  speed = 2 * data.BulletSpeed;
}

engine::BigInteger Bullet::GetPower() const {
  if (!battleshipData) return {};
  const SkillData* tech = CannonSKillManager::Instance().GetCurrentSkillData(CannonSkillType::AttackPowerMul);
  // The tech value is a percentage: 25 gives a factor of 1.25, and no tech gives 1.
  const float factor = tech ? 1.0f + static_cast<float>(tech->Data) / 100.0f : 1.0f;
  static RecentProducts powers;
  return powers.Multiply(battleshipData->Attack, factor);
}

Monster* Bullet::GetTarget() const { return target_.Get(); }

void Bullet::SetTarget(Monster* monster) {
  target_ = monster;
  targetSpawn_ = monster ? monster->SpawnId() : 0;
}

bool Bullet::IsTargetDead() const {
  const Monster* monster = target_.Get();
  return !monster || monster->IsDead || !monster->IsSameSpawn(targetSpawn_);
}

void Bullet::Prefetch() const {
  engine::PrefetchBytes(&GetTransform(), engine::kTransformPrefetchBytes);
  target_.Prefetch();
}

void Bullet::OnUpdate(float delta) {
  engine::Transform& t = GetTransform();
  Monster* monster = target_.Get();
  // A target whose object now serves a later spawn is not followed.
  std::optional<float> heading;
  // Otherwise `moveDir` and `moveDelta` keep their last values and the bullet coasts straight on
  // for this step.
  if (monster && monster->SpawnId() == targetSpawn_) {
    engine::Vector3 dir = monster->Position() - t.Position();
    dir.z = 0.0f;
    moveDir = dir.Normalized();
    if (moveDir.x != 0.0f || moveDir.y != 0.0f) {
      // Zero degrees points up the y axis: direction (0, 1) gives 0 and (1, 0) gives -90. A zero
      // direction has no angle, so the old rotation stays.
      heading = std::atan2(-moveDir.x, moveDir.y) * 180.0f / std::numbers::pi_v<float>;
    }
    moveDelta = static_cast<float>(speed) * delta;
  }

  engine::Vector3 hitPos;
  // Must run after the aim and before the move, because the sweep covers the path from the current
  // position.
  Monster* hit = MonsterController::Instance().GetHitMonster(*this, hitPos);
  // The turn and the move land together: one change to the transform instead of two.
  const engine::Vector3 next = t.Position() + moveDir * moveDelta;
  if (heading) {
    t.SetPositionAndRotation(next, *heading);
  } else {
    t.SetPosition(next);
  }
  BulletController& bullets = BulletController::Instance();
  if (hit) {
    if (LevelManager* level = LevelManager::Instance()) ++level->totalHitBullet;
    bullets.DespawnBullet(*this);
    SetTarget(nullptr);
    if (PoolManager* pools = PoolManager::Instance()) {
      if (auto* spark = dynamic_cast<BulletExplode*>(pools->Spawn(BulletExplode::PoolId))) spark->Place(hitPos);
    }
    return;
  }
  // A dead or reused target is replaced once. If the search finds nothing, or the replacement is
  // lost later, the check below queues the bullet. A target whose handle is already empty skips
  // the search and is queued directly.
  if (target_.Get() && IsTargetDead() && !searchAgain) {
    searchAgain = true;
    SetTarget(MonsterController::Instance().SearchMonster(t.Position()));
  }
  if (!target_.Get() || (IsTargetDead() && searchAgain)) bullets.DespawnBullet(*this);
}

void Bullet::OnSpawn() {
  // Clears what the last flight left in the pooled object; the row and speed come from Initialize
  // instead.
  searchAgain = false;
  queued_ = false;
  moveDelta = 0.0f;
  moveDir = {};
  LevelManager::PutOnLayer(GetTransform(), LevelManager::Layer::Bullets);
  if (LevelManager* level = LevelManager::Instance()) ++level->totalShootBullet;
}

void Bullet::OnDespawn() {
  SetTarget(nullptr);
  queued_ = false;
}
