#pragma once

#include <memory>

#include "game/framework/state/GameStateManager.h"
#include "game/framework/state/HomeState.h"

// The game's game-state machine. When created it makes the home state current, with the home view
// that stands in the scene (`EnterUIController`, a HomeUIController); the root's start sequence enters
// it last (`InitState`).
class ShootGameStateManager : public GameStateManager {
  SKY_COMPONENT(ShootGameStateManager)

 public:
  static ShootGameStateManager* Instance() { return instance.Get(); }

  std::shared_ptr<HomeState> homeState;

  // Enters the home state and its view, and keeps the manager across scene loads.
  void InitState();

 protected:
  void OnCreate() override;

 private:
  static void ResetInstance() { instance.Reset(); }

  static inline engine::Ref<ShootGameStateManager> instance;
};
