#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/pool/BasePoolObject.h"
#include "game/framework/pool/Pool.h"
#include "game/framework/singleton/KeptMonoSingleton.h"

// Recycles the battle's and the board's objects so that the battle creates none while it runs. Each
// template of `poolObjects` fills the pool of its `poolId` (0 monsters, 1 board ships, 3 bullets,
// 4 coin drops, 5 gift boxes, 6 damage numbers, 7 life bars, 8 explosions, 9 bullet impacts); idle
// objects wait, inactive, under the manager's child number `group`. One manager lives across scene
// loads; a second one destroys itself.
class PoolManager : public KeptMonoSingleton<PoolManager> {
  SKY_COMPONENT(PoolManager)

 public:
  std::vector<engine::Ref<BasePoolObject>> poolObjects;

  // An idle object of the pool, active, after its OnSpawn ran. Throws std::out_of_range for an id
  // without a pool (a scene configuration error).
  BasePoolObject* Spawn(int poolId);
  // Takes an object back: true when its pool had handed it out. Either way the object is reset to
  // scale 1 and no rotation and deactivated; an object that was not handed out logs an error and
  // skips OnDespawn.
  bool Despawn(BasePoolObject* poolObject);

  // Null for an id without a pool.
  const Pool* GetPool(int poolId) const;
  // The child number `group` of the manager (the manager itself, logged, when it has no such child).
  engine::Transform* GroupParent(int group);

  void Bind(engine::Fields& f) override;

 protected:
  void OnInstanceCreate() override;

 private:
  std::unordered_map<int, std::unique_ptr<Pool>> _poolDic;
};
