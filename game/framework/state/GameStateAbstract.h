#pragma once

#include "game/framework/state/GameStateInterface.h"

// Base of the game states, with do-nothing defaults.
class GameStateAbstract : public GameStateInterface {
 public:
  bool OnAction(std::string_view action, const BoxedValue& data) override {
    (void)action, (void)data;
    return false;
  }
  void OnEnter(const BoxedValue& data) override { (void)data; }
  void OnUpdate() override {}
  void OnExit() override {}
  std::string ResourcePath() const override = 0;
};
