/*
 * Binds the pool settings by name; a subclass that overrides Bind has to call this one to keep
 * them bound.
 */
#include "game/framework/pool/BasePoolObject.h"

#include "engine/core/Fields.h"
#include "game/framework/pool/PoolManager.h"

void BasePoolObject::Bind(engine::Fields& f) {
  f.Value("poolId", poolId);
  f.Value("poolCount", poolCount);
  f.Value("increment", increment);
  f.Ref("poolManager", poolManager);
  f.Value("group", group);
}
