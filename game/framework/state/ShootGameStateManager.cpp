#include "game/framework/state/ShootGameStateManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/framework/singleton/SingletonRegistry.h"

SKY_REGISTER_COMPONENT(ShootGameStateManager);

void ShootGameStateManager::OnCreate() {
  instance = this;
  SingletonRegistry::Add(&ResetInstance);
  homeState = std::make_shared<HomeState>(*this);
  auto* view = dynamic_cast<HomeUIController*>(EnterUIController.Get());
  if (!view) engine::Log::Error("ShootGameStateManager: EnterUIController must be the scene's HomeUIController");
  homeState->GameUIController = view;
  SetCurrentState(homeState);
}

void ShootGameStateManager::InitState() {
  homeState->OnEnter({});
  if (HomeUIController* view = homeState->GameUIController.Get()) view->OnEnter();
  GetObject().GetScene().DontDestroyOnLoad(&GetObject());
}
