#pragma once

#include <string>
#include <string_view>

#include "game/framework/state/BoxedValue.h"
#include "game/framework/ui/ActionType.h"
#include "game/framework/ui/ButtonAbstract.h"

namespace engine {
class SceneObject;
}

// A button that fires its `Action` (with `data`) when clicked: at the dialog on top for type Dialog
// (only from inside a dialog view), at the game state for type Game. The click listeners run only when
// the action was handled. `DownGameAction` and `ClickGameAction` make a press show as pressed.
class GameActionButton : public ButtonAbstract {
  SKY_COMPONENT(GameActionButton)

 public:
  static constexpr std::string_view Tag = "GameActionButton";

  ::ActionType ActionType = ::ActionType::Dialog;
  std::string Action;
  std::string DownGameAction;
  std::string CancelGameAction;
  std::string ClickGameAction;
  BoxedValue data;

  void RegisterClick(std::string action, BoxedValue value);
  void RegisterClickData(BoxedValue value) { data = std::move(value); }
  void UnregisterClick() { ClickGameAction.clear(); }
  void UnregisterCancel() { CancelGameAction.clear(); }
  void UnregisterAll();

  bool IsDownActionSet() override { return !DownGameAction.empty(); }
  bool IsCancelActionSet() override { return !CancelGameAction.empty(); }
  bool IsClickActionSet() override { return !ClickGameAction.empty(); }
  bool CanTriggerPointerDown() override { return (IsDownActionSet() || IsClickActionSet()) && CanTouch(); }
  bool CanTriggerPointerCancel() override { return IsCancelActionSet() && CanTouch(); }
  bool CanTriggerPointerClick() override { return CanTouch(); }
  bool FireActionDown() override { return true; }
  bool FireActionCancel() override { return true; }
  bool FireActionClick() override;

  // The first active action button at or below `view` that fires `action`; none: the error
  // action + " action button not exist".
  static GameActionButton* FindByAction(const engine::SceneObject& view, std::string_view action);

  void Bind(engine::Fields& f) override;
};
