/*
 * Adds a growing scale to the pooled effect and stops it on return to the pool.
 */
#include "game/gameplay/shooter/Boom.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

SKY_REGISTER_COMPONENT(Boom);

void Boom::OnSpawn() {
  // A reused object still has the scale its last growth reached.
  GetTransform().SetLocalScale(1.0f);
  AnimatedEffect::OnSpawn();
}

void Boom::PlayScale(float scale) {
  grow_.Kill();
  grow_ = engine::Tweens::Scale(GetTransform(), scale, kGrowSeconds);
}

void Boom::OnDespawn() { grow_.Kill(); }
