#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "game/framework/pool/BasePoolObject.h"

// The small life bar over a hurt normal monster (pool 7); the monster moves it along.
class LifeBar : public BasePoolObject {
  SKY_COMPONENT(LifeBar)

 public:
  static constexpr int PoolId = 7;

  engine::Ref<engine::Image> img_life;

  // Puts it on the battle's effect layer at a world position.
  void Place(engine::Vector3 position);
  // HP left over full HP.
  void SetFill(float ratio);

  void OnSpawn() override {}
  void OnDespawn() override {}
  void Bind(engine::Fields& f) override;
};
