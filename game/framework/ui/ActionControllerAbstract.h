#pragma once

#include "game/framework/ui/ActionControllerInterface.h"

// Base of an action controller with a list of actions and no handling of its own.
class ActionControllerAbstract : public ActionControllerInterface {
 public:
  const std::vector<std::string>& actions() const override { return actions_; }
  bool OnAction(std::string_view action, const BoxedValue& data) override = 0;

 protected:
  std::vector<std::string> actions_;
};
