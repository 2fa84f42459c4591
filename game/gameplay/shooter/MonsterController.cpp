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

namespace {

// The fast test of one target against a path of unit steps: targets whose distance to the path rules
// out every sample are skipped at once; otherwise only the samples within reach of the nearest point
// are tried, in path order, then the end.
inline bool UnitSweepHits(engine::Vector3 m, engine::Vector3 from, engine::Vector3 dir, float distance,
                          engine::Vector3& point) {
  constexpr float reach = MonsterController::HitRadius + kSlack;
  const float rx = m.x - from.x;
  const float ry = m.y - from.y;
  const float rz = m.z - from.z;
  // Nearest point of the path: no sample can be closer than that.
  const float t = rx * dir.x + ry * dir.y + rz * dir.z;
  const float tc = std::clamp(t, 0.0f, distance);
  const float dx = rx - dir.x * tc;
  const float dy = ry - dir.y * tc;
  const float dz = rz - dir.z * tc;
  if (dx * dx + dy * dy + dz * dz > reach * reach) return false;
  const float first = std::max(1.0f, std::floor(t - reach));
  for (float c = first; c < distance && c <= t + reach; c += 1.0f) {
    if (SampleHits(m, from, dir, c, point)) return true;
  }
  return SampleHits(m, from, dir, distance, point);
}

}  // namespace

std::optional<MonsterController::Hit> MonsterController::FindHit(std::span<const Target> targets, engine::Vector3 from,
                                                                 engine::Vector3 dir, float distance, float step) {
  if (step != 1.0f) return FindHitReference(targets, from, dir, distance, step);
  if (!Sweepable(distance)) return std::nullopt;
  engine::Vector3 point;
  for (size_t i = 0; i < targets.size(); ++i) {
    if (UnitSweepHits(targets[i].position, from, dir, distance, point)) return Hit{i, point};
  }
  return std::nullopt;
}

namespace {

// About a bullet's move in a frame at top speed; the cells grow when the monsters spread far.
constexpr float kCellSize = 32.0f;
constexpr int kMaxCells = 64;
// Paths this long, or this far out, are swept over every target: rounding there could carry a sample
// point beyond the margin of the cells.
constexpr float kMaxGridSweep = 4096.0f;
constexpr float kMaxGridCoordinate = 100000.0f;
// A sample point that hits lies within the hit radius of the path; a unit more covers rounding.
constexpr float kCellMargin = MonsterController::HitRadius + kSlack + 1.0f;

bool OnGrid(engine::Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void MonsterController::SweepGrid::Build(std::span<const Target> targets) {
  targets_.assign(targets.begin(), targets.end());
  offGrid_.clear();
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (size_t i = 0; i < targets_.size(); ++i) {
    const engine::Vector3 p = targets_[i].position;
    if (!OnGrid(p)) {
      offGrid_.push_back(static_cast<uint32_t>(i));
      continue;
    }
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  if (minX > maxX) {
    columns_ = rows_ = 0;
    cellStart_.assign(1, 0);
    cellItems_.clear();
    return;
  }
  const float span = std::max(maxX - minX, maxY - minY);
  cellSize_ = std::max(kCellSize, span / static_cast<float>(kMaxCells - 1));
  originX_ = minX;
  originY_ = minY;
  const auto cellOf = [&](float v, float origin, int count) {
    return std::clamp(static_cast<int>((v - origin) / cellSize_), 0, count - 1);
  };
  columns_ = std::min(kMaxCells, static_cast<int>((maxX - minX) / cellSize_) + 1);
  rows_ = std::min(kMaxCells, static_cast<int>((maxY - minY) / cellSize_) + 1);
  // A counting sort by cell keeps the list order within each cell.
  cellStart_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
  const auto cellIndex = [&](engine::Vector3 p) {
    return static_cast<size_t>(cellOf(p.y, originY_, rows_) * columns_ + cellOf(p.x, originX_, columns_));
  };
  for (const Target& t : targets_) {
    if (OnGrid(t.position)) ++cellStart_[cellIndex(t.position) + 1];
  }
  for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  cellItems_.resize(cellStart_.back());
  std::vector<uint32_t>& fill = candidates_;
  fill.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (size_t i = 0; i < targets_.size(); ++i) {
    if (OnGrid(targets_[i].position)) cellItems_[fill[cellIndex(targets_[i].position)]++] = static_cast<uint32_t>(i);
  }
}

std::optional<MonsterController::Hit> MonsterController::SweepGrid::FindHit(engine::Vector3 from, engine::Vector3 dir,
                                                                            float distance, float step) {
  const engine::Vector3 to = from + dir * distance;
  const float loX = std::min(from.x, to.x) - kCellMargin;
  const float hiX = std::max(from.x, to.x) + kCellMargin;
  const float loY = std::min(from.y, to.y) - kCellMargin;
  const float hiY = std::max(from.y, to.y) + kCellMargin;
  const bool gridSweep = distance <= kMaxGridSweep && std::fabs(from.x) <= kMaxGridCoordinate &&
                         std::fabs(from.y) <= kMaxGridCoordinate && OnGrid(to);
  if (!gridSweep) return MonsterController::FindHit(targets_, from, dir, distance, step);

  candidates_.assign(offGrid_.begin(), offGrid_.end());
  if (columns_ > 0) {
    const auto first = [&](float v, float origin) { return static_cast<int>(std::floor((v - origin) / cellSize_)); };
    const int c0 = std::max(first(loX, originX_), 0);
    const int c1 = std::min(first(hiX, originX_), columns_ - 1);
    const int r0 = std::max(first(loY, originY_), 0);
    const int r1 = std::min(first(hiY, originY_), rows_ - 1);
    for (int r = r0; c0 <= c1 && r <= r1; ++r) {
      const size_t row = static_cast<size_t>(r * columns_);
      candidates_.insert(candidates_.end(), cellItems_.begin() + cellStart_[row + static_cast<size_t>(c0)],
                         cellItems_.begin() + cellStart_[row + static_cast<size_t>(c1) + 1]);
    }
  }
  if (candidates_.empty()) return std::nullopt;
  // List order decides between targets that both hit.
  std::sort(candidates_.begin(), candidates_.end());
  near_.clear();
  for (uint32_t i : candidates_) near_.push_back(targets_[i]);
  auto hit = MonsterController::FindHit(near_, from, dir, distance, step);
  if (hit) hit->index = candidates_[hit->index];
  return hit;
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
  positions_.clear();
  cacheMonsters_.clear();
  for (const engine::Ref<Monster>& ref : activeMonsterList) {
    if (Monster* monster = ref.Get()) {
      positions_.push_back({monster->Position()});
      cacheMonsters_.push_back(monster);
    }
  }
  cachePositions_.Build(positions_);
  cacheDirty_ = false;
}

Monster* MonsterController::SearchMonster(engine::Vector3 from) {
  RefreshCache();
  Monster* best = nullptr;
  float bestDy = 0.0f;
  const std::vector<Target>& positions = cachePositions_.Targets();
  for (size_t i = 0; i < cacheMonsters_.size(); ++i) {
    const engine::Vector3 p = positions[i].position;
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
      cachePositions_.FindHit(bullet.GetTransform().Position(), bullet.moveDir, bullet.moveDelta, bullet.step);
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
