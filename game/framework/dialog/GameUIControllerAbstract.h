#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behavior.h"
#include "game/framework/dialog/GameUIControllerInterface.h"

class GameActionButton;

// Base of the game states' views (the home screen). `actions` lists the game actions the view fires.
class GameUIControllerAbstract : public engine::Behavior, public GameUIControllerInterface {
 public:
  virtual const std::vector<std::string>& actions() const;
  void OnEnter() override {}
  // Destroys the view at once.
  void OnExit() override;

  // The first active action button below the view that fires `action`; none: an error line.
  GameActionButton* GetButtonByAction(std::string_view action) const;
};
