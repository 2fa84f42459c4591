/*
 * Gives dialog views their defaults: no declared actions, an exit without animation and a button
 * search that starts at the view's own object.
 */
#include "game/framework/dialog/DialogControllerAbstract.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/framework/ui/GameActionButton.h"

const std::vector<std::string>& DialogControllerAbstract::actions() const {
  // Static because a reference to it is returned.
  static const std::vector<std::string> none;
  return none;
}

void DialogControllerAbstract::OnExit(Callback callback) {
  if (callback) callback();
  GetObject().GetScene().Destroy(&GetObject());
}

GameActionButton* DialogControllerAbstract::GetButtonByAction(std::string_view action) const {
  return GameActionButton::FindByAction(GetObject(), action);
}
