#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Animator.h"
#include "game/framework/pool/BasePoolObject.h"

// A pooled one-shot effect of the battle: taken from its pool it plays its animator state from the
// start, and when that state ends it returns itself to the pool.
class AnimatedEffect : public BasePoolObject {
 public:
  engine::Ref<engine::Animator> animator;

  // Puts it on the battle's effect layer at a world position.
  void Place(engine::Vector3 position);

  void OnSpawn() override;
  void OnDespawn() override {}
  void Bind(engine::Fields& f) override;

 protected:
  // The animator state it plays.
  virtual std::string_view StateName() const = 0;
  void OnCreate() override;
};
