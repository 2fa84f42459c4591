#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/framework/data/tables/BattleshipData.h"
#include "game/gameplay/merge/BaseDragMergeItem.h"

class Monster;

// A ship of the board (pool 1): its picture and its level as text. On the board it is placed, dragged,
// merged and sold like every board item; on a firing slot it also shoots at the lowest targetable
// monster at its fire rate.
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
  // Carried for the scene; nothing reads them.
  float defaultFireRate = 1.0f;
  float multiFireRate = 1.0f;
  // Seconds since the last shot; it keeps growing while there is nothing to shoot at.
  float fireTick = 0.0f;
  // The muzzle effect, shown at the first shot.
  engine::Ref<engine::SceneObject> Gun;
  engine::Ref<engine::ParticleSystem> FireVFX;

  // Seconds between two shots, with the attack-speed tech and the double-attack buff.
  float FireRate() const;
  // The fire timer; only on a firing slot, neither dragged nor busy.
  void OnUpdate(float delta) override;
  // Shoots at the lowest targetable monster; false when there is none.
  bool SearchTargetAndShoot();
  void Shoot(Monster& monster);

  // Clears the busy flag and shows the level of its row.
  void Reset() override;
  void PlayMergeEffect() override;
  // True while it stands on a firing slot.
  bool InFighting() const { return gridType == GridType::Fight; }

  void OnSpawn() override;
  void OnDespawn() override;
  void Bind(engine::Fields& f) override;

 private:
  engine::Tween turn_;
};
