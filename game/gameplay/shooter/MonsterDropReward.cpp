/*
 * Plays the coin flight of a drop and pays the coins once the flight is over. The coin transforms
 * are captured once at creation, each spawn puts the object on the drops layer, and Drop then
 * starts the flight, whose callback despawns the object and credits the item.
 */
#include "game/gameplay/shooter/MonsterDropReward.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/tween/Tweens.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/economy/ItemID.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/shooter/LevelManager.h"

SKY_REGISTER_COMPONENT(MonsterDropReward);

void MonsterDropReward::Bind(engine::Fields& f) {
  BasePoolObject::Bind(f);
  f.Refs("coins", coins);
  f.Ref("ani", ani);
}

void MonsterDropReward::OnCreate() { flight_.Capture(coins); }

void MonsterDropReward::OnSpawn() { LevelManager::PutOnLayer(GetTransform(), LevelManager::Layer::Drops); }

void MonsterDropReward::Drop(int itemId, const engine::BigInteger& count, float duration) {
  if (itemId != static_cast<int>(ItemID::Coin)) return;
  // The callback may run after this object is gone or already back in its pool, hence the Ref and
  // the IsSpawned test before the despawn.
  engine::Ref<MonsterDropReward> self(this);
  flight_.Start(*this, coins, ani, kBurstSeconds, duration, [self, itemId, count] {
    if (self && self->IsSpawned()) {
      if (PoolManager* pools = PoolManager::Instance()) pools->Despawn(self.Get());
    }
    // Credited even when the drop object went away: the coins were earned.
    ItemManager::Instance().AddItem(itemId, count);
  });
}

void MonsterDropReward::OnDespawn() {}
