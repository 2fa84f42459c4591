#pragma once

namespace engine {

// A platform service that takes part in the frame (HTTP, pointer input, the settings store, the
// renderer). The engine calls each hook at its fixed place in `Engine::Tick`, services in the order
// they were added.
class EngineService {
 public:
  virtual ~EngineService() = default;
  // Step 2: deliver finished network work.
  virtual void PollNetwork() {}
  // Step 3: turn queued input into events.
  virtual void ProcessInput() {}
  // Step 8: commit what the frame wrote.
  virtual void Flush() {}
  // Step 10: draw the frame.
  virtual void Render() {}
  virtual void OnAppPause(bool paused) { (void)paused; }
  virtual void OnAppFocus(bool focused) { (void)focused; }
  // After every behaviour's `OnAppQuit` and before the objects are destroyed.
  virtual void OnQuit() {}
};

}  // namespace engine
