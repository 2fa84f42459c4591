#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behavior.h"
#include "game/framework/dialog/DialogControllerInterface.h"

class GameActionButton;

// Base of the dialog views (classes ending in DlgController). `actions` lists the actions the view
// fires; it is a declaration that routing does not consult.
class DialogControllerAbstract : public engine::Behavior, public DialogControllerInterface {
 public:
  virtual const std::vector<std::string>& actions() const;
  // A hook for views, run when the view becomes active.
  void OnEnter() override {}
  // Calls `callback`, then destroys the view at once.
  void OnExit(Callback callback) override;

  // The first active action button below the view that fires `action`; none: an error line.
  GameActionButton* GetButtonByAction(std::string_view action) const;
};
