/*
 * Holds the list of registered toggles and turns them off through Toggle::SetIsOn, which runs
 * their listeners and may come back into this group.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Toggle.h"

namespace engine {

SKY_REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  // Loops over a copy, because a listener may register or unregister toggles meanwhile.
  const auto toggles = toggles_;
  for (Toggle* t : toggles) {
    if (t != toggle && t->IsAlive() && t->IsOn()) t->SetIsOn(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->IsOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
  const bool allow = allowSwitchOff;
  // Raised for the loop, since Toggle::Set would otherwise keep the last toggle on; the former
  // value is put back afterwards.
  allowSwitchOff = true;
  const auto toggles = toggles_;
  for (Toggle* t : toggles) {
    if (t->IsAlive()) t->SetIsOn(false);
  }
  allowSwitchOff = allow;
}

void ToggleGroup::Bind(Fields& f) { f.Value("allowSwitchOff", allowSwitchOff); }

}  // namespace engine
