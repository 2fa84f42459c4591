#include "game/framework/state/GameStateManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/framework/dialog/DialogStateManager.h"
#include "game/framework/singleton/SingletonRegistry.h"

SKY_REGISTER_COMPONENT(GameStateManager);

void GameStateManager::Bind(engine::Fields& f) {
  f.Ref("gameStateParent", gameStateParent);
  f.Ref("EnterUIController", EnterUIController);
}

void GameStateManager::SetCurrentState(std::shared_ptr<GameStateInterface> state) {
  currentState = std::move(state);
  SingletonRegistry::Add(&ResetCurrentState);
}

void GameStateManager::Update() {
  if (const auto state = currentState) state->OnUpdate();
}

bool GameStateManager::HandleAction(std::string_view action, const BoxedValue& data) {
  if (const auto state = currentState; state && state->OnAction(action, data)) return true;
  engine::Log::Errorf("{} not handled", action);
  return false;
}

bool GameStateManager::ChangeState(std::shared_ptr<GameStateInterface> newState, const BoxedValue& data) {
  if (const auto leaving = currentState) {
    leaving->OnExit();
    SetCurrentState(nullptr);
  }
  if (DialogStateManager* dialogs = DialogStateManager::Instance()) dialogs->CloseCurrentDialogIfPresent();
  if (newState) {
    SetCurrentState(newState);
    newState->OnEnter(data);
  }
  return true;
}
