#pragma once

// An object the root's frame loop ticks with the game's scaled time step.
class IOnUpdate {
 public:
  virtual ~IOnUpdate() = default;
  virtual void OnUpdate(float delta) = 0;
};
