/*
 * Routes a click by `ActionType` to the game-state or the dialog-state manager and reports whether
 * it was handled. The three other action strings are not sent anywhere here; whether they are
 * empty decides which pointer phases the button reports as set.
 */
#include "game/framework/ui/GameActionButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/framework/dialog/DialogControllerAbstract.h"
#include "game/framework/dialog/DialogStateManager.h"
#include "game/framework/state/ShootGameStateManager.h"
#include "game/framework/ui/ButtonAnimationBehavior.h"

SKY_REGISTER_COMPONENT(GameActionButton);

void GameActionButton::Bind(engine::Fields& f) {
  ButtonAbstract::Bind(f);
  f.Value("ActionType", ActionType);
  f.Value("Action", Action);
  f.Value("DownGameAction", DownGameAction);
  f.Value("CancelGameAction", CancelGameAction);
  f.Value("ClickGameAction", ClickGameAction);
}

// The value is copied into `data`, which the click sends, before it is moved on as the base
// class's user data.
void GameActionButton::RegisterClick(std::string action, BoxedValue value) {
  Action = std::move(action);
  data = value;
  SetUserActionData(std::move(value));
}

// `Action`, `data` and `DownGameAction` stay as they are, so a click still fires the same action
// afterwards.
void GameActionButton::UnregisterAll() {
  ClickGameAction.clear();
  CancelGameAction.clear();
  SetUserActionData({});
}

bool GameActionButton::FireActionClick() {
  bool handled = false;
  if (ActionType == ::ActionType::Game) {
    ShootGameStateManager* game = ShootGameStateManager::Instance();
    if (!game) {
      engine::Log::Errorf("{} not handled: no game-state manager", Action);
      return false;
    }
    handled = game->HandleAction(Action, data);
  } else {
    // The parent dialog is just a condition: the action goes to the manager, not to the dialog
    // found here.
    if (!GetComponentInParent<DialogControllerAbstract>()) {
      engine::Log::Errorf("{} not found Dialog in parent", Action);
      return false;
    }
    DialogStateManager* dialogs = DialogStateManager::Instance();
    if (!dialogs) {
      engine::Log::Errorf("{} not handled: no dialog-state manager", Action);
      return false;
    }
    handled = dialogs->HandleAction(Action, data);
  }
  // Plays even when the action was refused; the early returns above skip it.
  if (auto* animation = GetComponent<ButtonAnimationBehavior>()) animation->OnClick();
  return handled;
}

GameActionButton* GameActionButton::FindByAction(const engine::SceneObject& view, std::string_view action) {
  for (GameActionButton* button : view.GetComponentsInChildren<GameActionButton>()) {
    if (button->Action == action) return button;
  }
  engine::Log::Errorf("{} action button not exist", action);
  return nullptr;
}
