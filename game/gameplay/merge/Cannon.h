#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/framework/data/tables/BattleshipData.h"
#include "game/gameplay/merge/BaseDragMergeItem.h"

// A ship of the board (pool 1): its picture and its level as text. This is its board side: placed,
// dragged, merged and sold like every board item.
class Cannon : public BaseDragMergeItem {
  SKY_COMPONENT(Cannon)

 public:
  static constexpr int PoolId = 1;

  // The ship's row, set by the factory.
  const ::BattleshipData* BattleshipData = nullptr;
  // The level shown on the ship.
  engine::Ref<engine::Text> levelText;
  // The merge effect: a flash and a burst of sparks, shown after a merge.
  engine::Ref<engine::SceneObject> Merge;
  engine::Ref<engine::ParticleSystem> MergeVFX;
  engine::Ref<engine::Image> mergeFlash;

  // Clears the busy flag and shows the level of its row.
  void Reset() override;
  void PlayMergeEffect() override;
  // True while it stands on a firing slot.
  bool InFighting() const { return gridType == GridType::Fight; }

  void OnSpawn() override;
  void OnDespawn() override;
  void Bind(engine::Fields& f) override;
};
