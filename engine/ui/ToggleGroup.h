#pragma once

#include <vector>

#include "engine/core/Behavior.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless `allowSwitchOff`).
class ToggleGroup : public Behavior {
  SKY_COMPONENT(ToggleGroup)

 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns the group's other toggles off.
  void NotifyToggleOn(Toggle* toggle);
  bool AnyTogglesOn() const;
  void SetAllTogglesOff();
  const std::vector<Toggle*>& Toggles() const { return toggles_; }

  void Bind(Fields& f) override;

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace engine
