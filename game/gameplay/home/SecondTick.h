#pragma once

// Adds a frame's time to `tick` and answers true, restarting it at 0, once it holds a full second.
inline bool SecondTick(float& tick, float deltaTime) {
  tick += deltaTime;
  if (!(tick >= 1.0f)) return false;
  tick = 0.0f;
  return true;
}
