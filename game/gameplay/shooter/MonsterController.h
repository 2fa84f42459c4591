#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/BigInteger.h"
#include "engine/math/Vector3.h"
#include "game/framework/singleton/Singleton.h"
#include "game/gameplay/shooter/DamageTextType.h"

class Bullet;
class Monster;

// The live monsters, in spawn order, and the three questions every shooter asks of them: which one to
// aim at, which one a bullet's path touches, and which ones an area hit reaches.
class MonsterController : public Singleton<MonsterController> {
  SKY_SINGLETON(MonsterController)

 public:
  // Monsters at or above this height are not targetable yet.
  static constexpr float InSight = 230.0f;
  // The laser reaches monsters up to this height.
  static constexpr float LaserReach = 360.0f;
  // A bullet's sample point hits a monster within this distance of its pivot.
  static constexpr float HitRadius = 2.0f;

  std::vector<engine::Ref<Monster>> activeMonsterList;

  // The lowest live monster below `InSight` (the smallest y - from.y; ties keep the earlier one).
  Monster* SearchMonster(engine::Vector3 from);
  // Sweeps the bullet's path of this frame against every monster in list order (each over the whole
  // path) and damages the first one touched with the bullet's power; `hitPos` is the sample point.
  Monster* GetHitMonster(Bullet& bullet, engine::Vector3& hitPos);
  // Damages every live monster with y <= 360 once.
  void DamageAll(DamageTextType type, const engine::BigInteger& damage);
  // Back to the pool (its despawn hook takes it off the list).
  void DespawnMonster(Monster& monster);
  // Every live monster back to its pool, without death: no drop, no kill.
  void RemoveAllMonster();

  // The pool hooks keep the list.
  void Add(Monster& monster);
  void Remove(const Monster& monster);
  // Someone moved a monster: the hit tests read positions again.
  void MarkMoved() { cacheDirty_ = true; }

  // The sweep on plain data, for the hit test and its checks. Samples lie at 1, 2, 3 ... units along
  // `dir` from `from` while below `distance`, and last at `distance`; the first target (in order) with a
  // sample within 2 units wins, at its first such sample. `FindHit` skips targets whose distance to the
  // path rules out any sample; `FindHitReference` tries every sample. Both give the same answer.
  struct Target {
    engine::Vector3 position;
  };
  struct Hit {
    size_t index = 0;
    engine::Vector3 point;
  };
  static std::optional<Hit> FindHit(std::span<const Target> targets, engine::Vector3 from, engine::Vector3 dir,
                                    float distance, float step);
  static std::optional<Hit> FindHitReference(std::span<const Target> targets, engine::Vector3 from, engine::Vector3 dir,
                                             float distance, float step);

  // Targets bucketed by square cells of the plane, so that a sweep tries only those whose cells its
  // path crosses, still in list order: the answer is `FindHit`'s over all of them.
  class SweepGrid {
   public:
    void Build(std::span<const Target> targets);
    const std::vector<Target>& Targets() const { return targets_; }
    std::optional<Hit> FindHit(engine::Vector3 from, engine::Vector3 dir, float distance, float step);

   private:
    std::vector<Target> targets_;
    // Cells row by row; `cellStart_[c]` .. `cellStart_[c + 1]` index `cellItems_`, ascending.
    float originX_ = 0.0f;
    float originY_ = 0.0f;
    float cellSize_ = 1.0f;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint32_t> cellStart_;
    std::vector<uint32_t> cellItems_;
    // Targets off the grid (a position that is no number); every sweep tries them.
    std::vector<uint32_t> offGrid_;
    // Scratch of one sweep.
    std::vector<uint32_t> candidates_;
    std::vector<Target> near_;
  };

 private:
  MonsterController() = default;

  void RefreshCache();

  // Positions of the listed monsters, rebuilt after any spawn, removal or move.
  std::vector<Target> positions_;
  SweepGrid cachePositions_;
  std::vector<Monster*> cacheMonsters_;
  bool cacheDirty_ = true;
};
