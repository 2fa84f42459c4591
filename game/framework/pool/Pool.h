#pragma once

#include <cstddef>
#include <list>

#include "engine/core/Ref.h"
#include "game/framework/pool/BasePoolObject.h"

class PoolManager;

// The objects of one template: those handed out, in hand-out order, and the idle ones, the first of
// which is handed out next. Objects only move between the two lists (list nodes are spliced, so
// spawning allocates nothing); a pool only grows, one batch of the template's `poolCount` at a time.
class Pool {
 public:
  // Remembers the manager and the template and creates the first batch.
  void Init(PoolManager& manager, BasePoolObject& poolObject);
  // Creates one batch; `count` is not read (the batch size is always the template's).
  void AddNewPoolObject(int count);
  // Moves the first idle object to the used list (creating a batch first when none is idle), or
  // answers null when no object could be created.
  BasePoolObject* New();
  // Moves a used object of this pool back to the end of the idle list; false when it is not one.
  bool Delete(BasePoolObject& poolObject);

  size_t UsedCount() const { return used_.size(); }
  size_t FreedCount() const { return freed_.size(); }
  int BatchSize() const { return batchSize_; }

 private:
  using List = std::list<engine::Ref<BasePoolObject>>;

  // Asks the processor for the memory of the next idle objects, so that the next hand-outs find it
  // in cache (see New).
  void WarmNext() const;

  // _Used, _Freed, _PoolObject, _Increment and _Poolmanager (a leading underscore and a capital is
  // reserved in C++).
  List used_;
  List freed_;
  engine::Ref<BasePoolObject> poolObject_;
  int increment_ = 0;
  engine::Ref<PoolManager> poolManager_;
  int batchSize_ = 1;
};
