#pragma once

#include <cstdint>

namespace engine {

// Frame timing of the running engine. The game's own speed and pause are the game's business: the
// engine's frame time is never scaled.
class Time {
 public:
  // The frame time is capped so that a stall never teleports anything.
  static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

  float DeltaTime() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Engine time: the sum of the (capped) frame times.
  double TimeSinceStart() const { return time_; }
  // Real time: the sum of the raw frame times handed to the engine.
  double RealTimeSinceStart() const { return realTime_; }
  int64_t FrameCount() const { return frameCount_; }

  void BeginFrame(float rawDelta);

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double realTime_ = 0.0;
  int64_t frameCount_ = 0;
};

// Screen size in pixels (the window's drawable size, or the headless reference size).
struct Screen {
  int width = 720;
  int height = 1280;
};

}  // namespace engine
