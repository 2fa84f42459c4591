#pragma once

#include <cstdint>

namespace engine {

class Engine;

// Steps an engine at a fixed frame time, with no window and no waiting.
class HeadlessDriver {
 public:
  explicit HeadlessDriver(Engine& engine, float frameSeconds = 1.0f / 60.0f) : engine_(engine), step_(frameSeconds) {}

  void RunFrames(int64_t frames);
  // Runs the whole frames that fit in `seconds` (at least one when seconds > 0).
  void RunSeconds(double seconds);
  float FrameSeconds() const { return step_; }

 private:
  Engine& engine_;
  float step_;
};

}  // namespace engine
