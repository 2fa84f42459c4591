/*
 * Keeps one pool for each template id and moves objects in and out of use. The pools are built and
 * given their first batch when the instance is created; after that, Spawn and Despawn find them by
 * id. Despawn reads the id from the object itself, so `poolId` must not change while the object is
 * handed out.
 */
#include "game/framework/pool/PoolManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

SKY_REGISTER_COMPONENT(PoolManager);

void PoolManager::Bind(engine::Fields& f) { f.Refs("poolObjects", poolObjects); }

void PoolManager::OnInstanceCreate() {
  for (const auto& ref : poolObjects) {
    BasePoolObject* poolObject = ref.Get();
    if (!poolObject) {
      engine::Log::Error("PoolManager: a pool template is missing");
      continue;
    }
    if (_poolDic.contains(poolObject->poolId)) {
      engine::Log::Errorf(
          "PoolManager: pool id {} is used by two templates; '{}' and the templates after it get no pool",
          poolObject->poolId, poolObject->Name());
      // Ends the whole loop, unlike the missing template above: ids 0, 1, 1, 3 give pools 0 and 1
      // only.
      return;
    }
    // Held by pointer because Init stores the pool's address in every object it creates, before
    // the pool goes into the map.
    auto pool = std::make_unique<Pool>();
    pool->Init(*this, *poolObject);
    _poolDic.emplace(poolObject->poolId, std::move(pool));
  }
}

BasePoolObject* PoolManager::Spawn(int poolId) {
  auto it = _poolDic.find(poolId);
  if (it == _poolDic.end()) throw std::out_of_range("PoolManager: no pool with id " + std::to_string(poolId));
  BasePoolObject* item = it->second->New();
  if (!item) return nullptr;
  // Activated first, so OnSpawn runs on an active object.
  item->GetObject().SetActive(true);
  item->OnSpawn();
  return item;
}

bool PoolManager::Despawn(BasePoolObject* poolObject) {
  if (!poolObject || !poolObject->IsAlive()) return false;
  auto it = _poolDic.find(poolObject->poolId);
  // Delete answers false for an object already returned, so a second Despawn does not run
  // OnDespawn again.
  const bool handedOut = it != _poolDic.end() && it->second->Delete(*poolObject);
  engine::Transform& transform = poolObject->GetTransform();
  if (handedOut) {
    transform.SetParent(GroupParent(poolObject->group));
    poolObject->OnDespawn();
  } else {
    engine::Log::Error("pool can't delete " + poolObject->Name());
  }
  // Comes after the parent change and OnDespawn, so a scale or rotation set there does not last
  // into the next use.
  transform.SetLocalScale(1.0f);
  transform.SetRotation(0.0f);
  poolObject->GetObject().SetActive(false);
  return handedOut;
}

const Pool* PoolManager::GetPool(int poolId) const {
  auto it = _poolDic.find(poolId);
  return it == _poolDic.end() ? nullptr : it->second.get();
}

engine::Transform* PoolManager::GroupParent(int group) {
  engine::Transform& self = GetTransform();
  // With three children the valid groups are 0 to 2; group 3 or -1 falls through to the manager's
  // own transform, so callers never get null from the range check.
  if (group >= 0 && group < self.ChildCount()) return self.GetChild(group);
  engine::Log::Errorf("PoolManager: no group {} under '{}'", group, Name());
  return &self;
}
