#pragma once

#include <list>

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "game/framework/pool/IPoolObject.h"

class Pool;
class PoolManager;

// Base of every pooled object (monsters, board ships, bullets, coins, damage numbers, ...). The
// template in the scene sets which pool it fills (`poolId`), how many objects one batch creates
// (`poolCount`) and under which child of the pool manager the objects wait (`group`).
class BasePoolObject : public engine::Behavior, public IPoolObject {
 public:
  int poolId = 0;
  int poolCount = 1;
  // Carried for the scene; nothing reads them.
  int increment = 0;
  engine::Ref<PoolManager> poolManager;
  int group = 0;

  void Bind(engine::Fields& f) override;
  // True while the object is handed out by its pool.
  bool IsSpawned() const { return spawned_; }

 private:
  friend class Pool;

  // Set by the pool that created the object; the node is the object's place in that pool's lists.
  const Pool* pool_ = nullptr;
  std::list<engine::Ref<BasePoolObject>>::iterator node_;
  bool spawned_ = false;
};
