/*
 * Ties an effect's time out of the pool to one animator state: OnSpawn plays the state from its
 * start, and the listener added in OnCreate despawns the object when it ends.
 */
#include "game/gameplay/shooter/AnimatedEffect.h"

#include "engine/core/Fields.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/shooter/LevelManager.h"

void AnimatedEffect::Bind(engine::Fields& f) {
  BasePoolObject::Bind(f);
  f.Ref("animator", animator);
}

void AnimatedEffect::OnCreate() {
  if (!animator) return;
  animator->onStateEnd.AddListener([this](const std::string& state) {
    // Ends of other states are ignored, as is an end that comes after the effect has already gone
    // back.
    if (state != StateName() || !IsSpawned()) return;
    if (PoolManager* pools = PoolManager::Instance()) pools->Despawn(this);
  });
}

void AnimatedEffect::Place(engine::Vector3 position) {
  LevelManager::PutOnLayer(GetTransform(), LevelManager::Layer::Effects);
  GetTransform().SetPosition(position);
}

void AnimatedEffect::OnSpawn() {
  if (animator) animator->Play(StateName(), -1, 0.0f);
}
