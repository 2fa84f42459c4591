#pragma once

// What a game state asks of its view.
class GameUIControllerInterface {
 public:
  virtual ~GameUIControllerInterface() = default;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
};
