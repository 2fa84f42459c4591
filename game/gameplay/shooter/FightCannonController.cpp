/*
 * Reads the bound slots afresh on each call, to pass on the step's delta or to add up power, so a
 * changed slot counts from the next call.
 */
#include "game/gameplay/shooter/FightCannonController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/gameplay/merge/BaseGrid.h"
#include "game/gameplay/merge/Cannon.h"

SKY_REGISTER_COMPONENT(FightCannonController);

void FightCannonController::Bind(engine::Fields& f) { f.Refs("fightGrids", fightGrids); }

void FightCannonController::OnUpdate(float delta) {
  for (const engine::Ref<BaseGrid>& ref : fightGrids) {
    const BaseGrid* grid = ref.Get();
    if (!grid) continue;
    BaseDragMergeItem* item = grid->item.Get();
    if (item && !item->isOperating) item->OnUpdate(delta);
  }
}

engine::BigInteger FightCannonController::GetCurrentTotalAttack() const {
  engine::BigInteger total;
  for (const engine::Ref<BaseGrid>& ref : fightGrids) {
    const BaseGrid* grid = ref.Get();
    // The cast gives null for an empty slot and for an item that is no Cannon; neither adds
    // anything.
    const auto* ship = grid ? dynamic_cast<const Cannon*>(grid->item.Get()) : nullptr;
    // isOperating is not checked, so a ship that OnUpdate skips still counts.
    if (ship && ship->BattleshipData) total += ship->BattleshipData->Power;
  }
  return total;
}
