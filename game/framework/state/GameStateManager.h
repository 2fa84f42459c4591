#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/dialog/GameUIControllerAbstract.h"
#include "game/framework/state/BoxedValue.h"
#include "game/framework/state/GameStateInterface.h"

// The game-state machine: one current game state for the whole game, which receives the game actions
// and is updated every frame (on the engine's frame time, paused game or not).
class GameStateManager : public engine::Behavior {
  SKY_COMPONENT(GameStateManager)

 public:
  // Scene settings: where state views are made, and the view already standing in the scene for the
  // first state.
  engine::Ref<engine::Transform> gameStateParent;
  engine::Ref<GameUIControllerAbstract> EnterUIController;

  static const std::shared_ptr<GameStateInterface>& CurrentState() { return currentState; }

  bool FireAction(std::string_view action, const BoxedValue& data = {}) { return HandleAction(action, data); }
  // The current state's answer; false (and an error line) when no state handled the action.
  bool HandleAction(std::string_view action, const BoxedValue& data = {});
  // Leaves the current state, closes the dialog on top, and enters `newState` (if given). Always true.
  bool ChangeState(std::shared_ptr<GameStateInterface> newState, const BoxedValue& data = {});
  template <class T>
  bool ChangeState(const BoxedValue& data = {}) {
    return ChangeState(std::make_shared<T>(*this), data);
  }

  void Bind(engine::Fields& f) override;

 protected:
  void Update() override;
  static void SetCurrentState(std::shared_ptr<GameStateInterface> state);

 private:
  static void ResetCurrentState() { currentState.reset(); }

  static inline std::shared_ptr<GameStateInterface> currentState;
};
