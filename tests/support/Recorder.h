#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behavior.h"
#include "engine/core/Fields.h"
#include "engine/core/Signal.h"

namespace skytest {

// A behaviour that writes every callback it receives into one shared journal, as "label.Callback".
// Hooks let a test act from inside a callback.
class Recorder : public engine::Behavior {
  SKY_COMPONENT(Recorder)

 public:
  static std::vector<std::string>& Journal();
  // Journal entries since the last call, and clears them.
  static std::vector<std::string> Take();

  std::string label = "?";
  engine::Ref<engine::SceneObject> other;
  engine::Ref<Recorder> peer;
  std::vector<engine::Ref<engine::SceneObject>> list;
  int number = 0;
  engine::Signal<> onPing;
  engine::Signal<int> onValue;
  std::function<void(Recorder&)> onCreateHook, onEnableHook, onStartHook, onUpdateHook, onDisableHook;

  void Bind(engine::Fields& f) override;
  void Ping() { Journal().push_back(label + ".Ping"); }
  void Add(int n) { Journal().push_back(label + ".Add(" + std::to_string(n) + ")"); }
  void Say(const std::string& s) { Journal().push_back(label + ".Say(" + s + ")"); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
};

}  // namespace skytest
