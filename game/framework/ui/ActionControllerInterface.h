#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/framework/state/BoxedValue.h"

// Something that declares the actions it fires and handles actions.
class ActionControllerInterface {
 public:
  virtual ~ActionControllerInterface() = default;
  virtual const std::vector<std::string>& actions() const = 0;
  virtual bool OnAction(std::string_view action, const BoxedValue& data) = 0;
};
