/*
 * Appends the callbacks and bound calls a component receives to one process-wide list, so a test
 * can check their order across several objects. Where a callback has a hook, the entry is written
 * first, so whatever the hook triggers is journalled after it. Entries outlive the objects that
 * wrote them, until Take empties the list.
 */
#include "tests/support/Recorder.h"

#include "engine/core/ComponentRegistry.h"

namespace skytest {

using engine::Fields;

std::vector<std::string>& Recorder::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Swapping with an empty vector clears the journal, so a second call straight after returns
// nothing.
std::vector<std::string> Recorder::Take() {
  std::vector<std::string> out;
  out.swap(Journal());
  return out;
}

void Recorder::Bind(Fields& f) {
  f.Value("label", label);
  f.Value("number", number);
  f.Ref("other", other);
  f.Ref("peer", peer);
  f.Refs("list", list);
  f.Event("onPing", onPing);
  f.Event("onValue", onValue);
  f.Method("Ping", &Recorder::Ping);
  f.Method("Add", &Recorder::Add);
  f.Method("Say", &Recorder::Say);
}

void Recorder::OnCreate() {
  Journal().push_back(label + ".OnCreate");
  if (onCreateHook) onCreateHook(*this);
}
void Recorder::OnEnable() {
  Journal().push_back(label + ".OnEnable");
  if (onEnableHook) onEnableHook(*this);
}
void Recorder::OnStart() {
  Journal().push_back(label + ".OnStart");
  if (onStartHook) onStartHook(*this);
}
void Recorder::Update() {
  Journal().push_back(label + ".Update");
  if (onUpdateHook) onUpdateHook(*this);
}
void Recorder::OnDisable() {
  Journal().push_back(label + ".OnDisable");
  if (onDisableHook) onDisableHook(*this);
}
void Recorder::OnDestroy() { Journal().push_back(label + ".OnDestroy"); }
void Recorder::OnAppPause(bool paused) { Journal().push_back(label + (paused ? ".Pause" : ".Resume")); }
void Recorder::OnAppQuit() { Journal().push_back(label + ".OnAppQuit"); }

SKY_REGISTER_COMPONENT(Recorder);

}  // namespace skytest
