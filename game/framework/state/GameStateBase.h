#pragma once

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/framework/state/GameStateAbstract.h"
#include "game/framework/state/GameStateManager.h"

// Base of the game states, over their view class (a GameUIControllerAbstract). Entering makes the
// view from `ResourcePath()` under the manager's `gameStateParent`, unless the path is empty (the view
// stands in the scene); "Close" leaves every game state.
template <class TView>
class GameStateBase : public GameStateAbstract {
 public:
  explicit GameStateBase(GameStateManager& manager) : gameStateManager(&manager) {}

  engine::Ref<TView> GameUIController;
  engine::Ref<engine::SceneObject> GameUI;
  bool UnloadGuiOnExit = false;
  engine::Ref<GameStateManager> gameStateManager;

  bool OnAction(std::string_view action, const BoxedValue& data) override {
    (void)data;
    if (action != "Close") return false;
    ChangeState(nullptr, {});
    return true;
  }

  void OnEnter(const BoxedValue& data) override {
    (void)data;
    if (GameUI) {
      engine::Log::Warning("LoadGui != null");
      return;
    }
    UnloadGuiOnExit = true;
    const std::string path = ResourcePath();
    if (path.empty() || !gameStateManager) return;
    engine::SceneObject* view =
        gameStateManager->GetObject().GetScene().Instantiate(path, gameStateManager->gameStateParent.Get());
    if (!view) return;
    GameUI = view;
    TView* controller = view->GetComponent<TView>();
    GameUIController = controller ? controller : view->GetComponentInChildren<TView>(true);
  }

  void OnExit() override {
    if (!UnloadGuiOnExit || !GameUI) return;
    if (TView* view = GameUIController.Get()) view->OnExit();
    GameUIController.Reset();
    GameUI.Reset();
  }

  bool ChangeState(std::shared_ptr<GameStateInterface> gamestate, const BoxedValue& data) {
    return gameStateManager ? gameStateManager->ChangeState(std::move(gamestate), data) : false;
  }
};
