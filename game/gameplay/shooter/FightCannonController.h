#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/BigInteger.h"
#include "game/framework/singleton/MonoSingleton.h"

class BaseGrid;

// The board's firing slots, in slot order: every battle step it lets the ship on each slot fire.
// The slots' pictures (empty pad or lit pad) follow their contents by themselves.
class FightCannonController : public MonoSingleton<FightCannonController> {
  SKY_COMPONENT(FightCannonController)

 public:
  std::vector<engine::Ref<BaseGrid>> fightGrids;

  // The per-step update of every slot item that is not busy.
  void OnUpdate(float delta);
  // The sum of the battle power of the ships on the slots.
  engine::BigInteger GetCurrentTotalAttack() const;

  void Bind(engine::Fields& f) override;
};
