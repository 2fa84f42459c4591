#pragma once

#include <string>
#include <string_view>

#include "game/framework/state/BoxedValue.h"

// The operations of a game state (the home screen's controller). States are shared: the manager keeps
// the current one.
class GameStateInterface {
 public:
  virtual ~GameStateInterface() = default;
  // True when the action was handled.
  virtual bool OnAction(std::string_view action, const BoxedValue& data) = 0;
  virtual void OnEnter(const BoxedValue& data) = 0;
  virtual void OnUpdate() = 0;
  virtual void OnExit() = 0;
  // The view template of the state; empty when its view stands in the scene.
  virtual std::string ResourcePath() const = 0;
};
