#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class Coroutine;

// A component with per-frame and lifecycle callbacks, driven by the scene:
//  - `OnCreate` once, when its object is first active in a live scene (every `OnCreate` of a loaded
//    file runs before any `OnStart`);
//  - `OnEnable` / `OnDisable` whenever it becomes (in)active and enabled;
//  - `OnStart` once, before its first `Update`;
//  - `Update` every frame while active and enabled, in a stable order;
//  - `OnDestroy` when it dies (only if `OnCreate` ran);
//  - the application callbacks `OnAppPause`, `OnAppFocus` and `OnAppQuit`.
// An exception thrown from a callback is logged and does not stop the frame.
class Behavior : public Component {
 public:
  ~Behavior() override;
  Behavior* AsBehavior() final { return this; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Runs a coroutine bound to this behaviour; it stops when the behaviour is disabled or destroyed.
  void StartCoroutine(Coroutine coroutine);
  void StopAllCoroutines();
  // Calls `fn` after `seconds` of engine time, under `name`; the call is dropped if this dies first.
  void Invoke(std::string name, float seconds, std::function<void()> fn);
  void InvokeRepeating(std::string name, float seconds, float interval, std::function<void()> fn);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

 protected:
  Behavior() = default;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool paused) { (void)paused; }
  virtual void OnAppFocus(bool focused) { (void)focused; }
  virtual void OnAppQuit() {}

 private:
  friend class Scene;
  friend class SceneBuilder;

  bool enabled_ = true;
  bool created_ = false;
  bool enableNotified_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyNotified_ = false;
  int updateSlot_ = -1;
};

}  // namespace engine
