/*
 * Supplies the defaults a view inherits: an empty action list, an exit that destroys the view's
 * own object through its scene, and a button search rooted at that object.
 */
#include "game/framework/dialog/GameUIControllerAbstract.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/framework/ui/GameActionButton.h"

const std::vector<std::string>& GameUIControllerAbstract::actions() const {
  // Static, because the caller receives a reference that must outlive the call.
  static const std::vector<std::string> none;
  return none;
}

void GameUIControllerAbstract::OnExit() { GetObject().GetScene().Destroy(&GetObject()); }

GameActionButton* GameUIControllerAbstract::GetButtonByAction(std::string_view action) const {
  return GameActionButton::FindByAction(GetObject(), action);
}
