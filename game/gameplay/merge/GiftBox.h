#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "game/gameplay/merge/BaseDragMergeItem.h"

// A gift box on the board (pool 5): item 3001 (normal) or 3002 (big). It cannot be dragged, merged
// into or swapped with. A new box falls into its cell first.
class GiftBox : public BaseDragMergeItem {
  SKY_COMPONENT(GiftBox)

 public:
  static constexpr int PoolId = 5;
  static constexpr float kDropSeconds = 2.0f;

  // [0] the normal box, [1] the big box.
  std::vector<engine::SpriteRef> Icons;
  // Still falling into its cell.
  bool flying = false;

  bool CanDrag() const override { return false; }
  // Clears the busy flag and shows the picture of its id (another id keeps its picture).
  void Reset() override;
  // Falls from `start` to `end` (world points) in two seconds.
  void DropAnim(engine::Vector3 start, engine::Vector3 end);

  void OnSpawn() override { flying = false; }
  void OnDespawn() override;
  void Bind(engine::Fields& f) override;
};
