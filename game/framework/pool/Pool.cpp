#include "game/framework/pool/Pool.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/framework/pool/PoolManager.h"

void Pool::Init(PoolManager& manager, BasePoolObject& poolObject) {
  poolManager_ = &manager;
  poolObject_ = &poolObject;
  increment_ = poolObject.increment;
  batchSize_ = poolObject.poolCount;
  if (batchSize_ < 1) {
    // A pool that creates nothing would fail its first spawn.
    engine::Log::Warningf("pool {} ('{}'): poolCount {} is below 1; batches of 1 are created", poolObject.poolId,
                          poolObject.Name(), poolObject.poolCount);
    batchSize_ = 1;
  }
  AddNewPoolObject(increment_);
}

void Pool::AddNewPoolObject(int count) {
  (void)count;
  PoolManager* manager = poolManager_.Get();
  BasePoolObject* poolObject = poolObject_.Get();
  if (!manager || !poolObject) return;
  engine::Scene& scene = manager->GetObject().GetScene();
  const engine::SceneObject& original = poolObject->GetObject();
  for (int i = 0; i < batchSize_; ++i) {
    engine::SceneObject* clone = scene.Instantiate(original, &manager->GetTransform());
    if (!clone) return;
    clone->SetName(original.Name() + "_" + std::to_string(i));
    clone->SetActive(false);
    auto* item = clone->GetComponent<BasePoolObject>();
    if (!item) {
      scene.Destroy(clone);
      return;
    }
    clone->GetTransform().SetParent(manager->GroupParent(item->group));
    item->pool_ = this;
    item->node_ = freed_.insert(freed_.end(), engine::Ref<BasePoolObject>(item));
  }
}

BasePoolObject* Pool::New() {
  // An object destroyed by someone else is forgotten.
  while (!freed_.empty() && !freed_.front()) freed_.pop_front();
  if (freed_.empty()) AddNewPoolObject(increment_);
  if (freed_.empty()) return nullptr;
  BasePoolObject* item = freed_.front().Get();
  used_.splice(used_.end(), freed_, freed_.begin());
  item->spawned_ = true;
  WarmNext();
  return item;
}

void Pool::WarmNext() const {
  // A hand-out follows a chain of memory spread over the heap: list node, handle, object, scene
  // object, component list, components. Each hand-out brings one more link of that chain into cache
  // for each of the next idle objects, reading only links an earlier hand-out brought in, so the
  // wait for memory overlaps with the work between hand-outs instead of stalling them.
  using Warm = engine::SceneObject::Warm;
  auto it = freed_.begin();
  for (int place = 0; place < 5 && it != freed_.end(); ++place, ++it) {
    if (place == 4) {
      __builtin_prefetch(&*it);
      break;
    }
    if (place == 3) {
      it->Prefetch();
      continue;
    }
    const BasePoolObject* item = it->Get();
    if (!item) continue;
    const engine::SceneObject& object = item->GetObject();
    object.Prefetch(place == 2 ? Warm::Self : place == 1 ? Warm::Parts : Warm::Components);
  }
}

bool Pool::Delete(BasePoolObject& poolObject) {
  if (poolObject.pool_ != this || !poolObject.spawned_) return false;
  freed_.splice(freed_.end(), used_, poolObject.node_);
  poolObject.spawned_ = false;
  return true;
}
