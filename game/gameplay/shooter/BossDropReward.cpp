/*
 * Shows the drop, runs the shared coin flight, and on arrival hides the object and credits the
 * item.
 */
#include "game/gameplay/shooter/BossDropReward.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/economy/ItemManager.h"

SKY_REGISTER_COMPONENT(BossDropReward);

void BossDropReward::Bind(engine::Fields& f) {
  f.Refs("coins", coins);
  f.Ref("ani", ani);
}

void BossDropReward::OnInstanceCreate() {
  // Read before a drop can move the coins, since each flight starts by putting them back here.
  flight_.Capture(coins);
  GetObject().SetActive(false);
}

void BossDropReward::Drop(int itemId, const engine::BigInteger& count) {
  GetObject().SetActive(true);
  engine::Ref<BossDropReward> self(this);
  flight_.Start(*this, coins, ani, kBurstSeconds, kFlightSeconds, [self, itemId, count] {
    // Only the hiding depends on the object still existing; the credit below does not.
    if (self) self->GetObject().SetActive(false);
    ItemManager::Instance().AddItem(itemId, count);
  });
}
