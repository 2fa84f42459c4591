#include "game/gameplay/shooter/MonsterController.h"

#include <algorithm>
#include <cmath>

#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/shooter/Bullet.h"
#include "game/gameplay/shooter/Monster.h"

namespace {

// Paths longer than this are not swept: a float counter stops counting whole units there.
constexpr float kMaxSweep = 16777216.0f;
// Rounding room for the rejection test; the exact sample test decides.
constexpr float kSlack = 0.05f;

// The one sample test both sweeps use, so that they agree to the last bit.
inline bool SampleHits(engine::Vector3 target, engine::Vector3 from, engine::Vector3 dir, float c,
                       engine::Vector3& point) {
  point = from + dir * c;
  return (target - point).SqrLength() <= MonsterController::HitRadius * MonsterController::HitRadius;
}

bool Sweepable(float distance) { return distance > 0.0f && distance < kMaxSweep; }

}  // namespace

std::optional<MonsterController::Hit> MonsterController::FindHitReference(std::span<const Target> targets,
                                                                          engine::Vector3 from, engine::Vector3 dir,
                                                                          float distance, float step) {
  if (!Sweepable(distance) || !(step > 0.0f)) return std::nullopt;
  for (size_t i = 0; i < targets.size(); ++i) {
    float c = 0.0f;
    while (c < distance) {
      c = std::min(c + step, distance);
      engine::Vector3 point;
      if (SampleHits(targets[i].position, from, dir, c, point)) return Hit{i, point};
    }
  }
  return std::nullopt;
}

std::optional<MonsterController::Hit> MonsterController::FindHit(std::span<const Target> targets, engine::Vector3 from,
                                                                 engine::Vector3 dir, float distance, float step) {
  if (step != 1.0f) return FindHitReference(targets, from, dir, distance, step);
  if (!Sweepable(distance)) return std::nullopt;
  const float reach = HitRadius + kSlack;
  const float reachSq = reach * reach;
  for (size_t i = 0; i < targets.size(); ++i) {
    const engine::Vector3 m = targets[i].position;
    const float rx = m.x - from.x;
    const float ry = m.y - from.y;
    const float rz = m.z - from.z;
    // Nearest point of the path: no sample can be closer than that.
    const float t = rx * dir.x + ry * dir.y + rz * dir.z;
    const float tc = std::clamp(t, 0.0f, distance);
    const float dx = rx - dir.x * tc;
    const float dy = ry - dir.y * tc;
    const float dz = rz - dir.z * tc;
    if (dx * dx + dy * dy + dz * dz > reachSq) continue;
    // Only samples within `reach` of the nearest point can hit; try them in path order, then the end.
    engine::Vector3 point;
    const float first = std::max(1.0f, std::floor(t - reach));
    for (float c = first; c < distance && c <= t + reach; c += 1.0f) {
      if (SampleHits(m, from, dir, c, point)) return Hit{i, point};
    }
    if (SampleHits(m, from, dir, distance, point)) return Hit{i, point};
  }
  return std::nullopt;
}

void MonsterController::Add(Monster& monster) {
  activeMonsterList.emplace_back(&monster);
  cacheDirty_ = true;
}

void MonsterController::Remove(const Monster& monster) {
  auto it = std::find_if(activeMonsterList.begin(), activeMonsterList.end(),
                         [&](const engine::Ref<Monster>& ref) { return ref == &monster; });
  if (it != activeMonsterList.end()) activeMonsterList.erase(it);
  // Destroyed monsters read as null: drop them too.
  std::erase_if(activeMonsterList, [](const engine::Ref<Monster>& ref) { return !ref; });
  cacheDirty_ = true;
}

void MonsterController::RefreshCache() {
  if (!cacheDirty_) return;
  cachePositions_.clear();
  cacheMonsters_.clear();
  for (const engine::Ref<Monster>& ref : activeMonsterList) {
    if (Monster* monster = ref.Get()) {
      cachePositions_.push_back({monster->Position()});
      cacheMonsters_.push_back(monster);
    }
  }
  cacheDirty_ = false;
}

Monster* MonsterController::SearchMonster(engine::Vector3 from) {
  RefreshCache();
  Monster* best = nullptr;
  float bestDy = 0.0f;
  for (size_t i = 0; i < cacheMonsters_.size(); ++i) {
    const engine::Vector3 p = cachePositions_[i].position;
    if (cacheMonsters_[i]->IsDead || !(p.y < InSight)) continue;
    const float dy = p.y - from.y;
    if (!best || dy < bestDy) {
      best = cacheMonsters_[i];
      bestDy = dy;
    }
  }
  return best;
}

Monster* MonsterController::GetHitMonster(Bullet& bullet, engine::Vector3& hitPos) {
  RefreshCache();
  const auto hit =
      FindHit(cachePositions_, bullet.GetTransform().Position(), bullet.moveDir, bullet.moveDelta, bullet.step);
  if (!hit) return nullptr;
  hitPos = hit->point;
  Monster* monster = cacheMonsters_[hit->index];
  monster->OnDamage(DamageTextType::Cannon, bullet.GetPower());
  return monster;
}

void MonsterController::DamageAll(DamageTextType type, const engine::BigInteger& damage) {
  const std::vector<engine::Ref<Monster>> monsters = activeMonsterList;
  for (const engine::Ref<Monster>& ref : monsters) {
    Monster* monster = ref.Get();
    if (!monster || monster->IsDead || !monster->IsSpawned()) continue;
    if (monster->Position().y <= LaserReach) monster->OnDamage(type, damage);
  }
}

void MonsterController::DespawnMonster(Monster& monster) {
  Remove(monster);
  if (PoolManager* pools = PoolManager::Instance()) pools->Despawn(&monster);
}

void MonsterController::RemoveAllMonster() {
  const std::vector<engine::Ref<Monster>> monsters = activeMonsterList;
  for (const engine::Ref<Monster>& ref : monsters) {
    if (Monster* monster = ref.Get()) DespawnMonster(*monster);
  }
}
