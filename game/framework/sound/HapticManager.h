#pragma once

#include <string_view>

#include "game/framework/singleton/KeptMonoSingleton.h"
#include "game/framework/sound/UIFeedbackType.h"

// The vibration switch. The game produces no vibration: the switch is kept, and every start turns it
// off again. One root object in the scene: the first one created is `instance()` and survives scene
// loads, a later one destroys its own object.
class HapticManager : public KeptMonoSingleton<HapticManager> {
  SKY_COMPONENT(HapticManager)

 public:
  // Settings-store key, int: 1 on, 0 off.
  static constexpr std::string_view HAPTIC = "HAPTIC";

  // Null until the manager's object is created.
  static HapticManager* instance() { return Instance(); }

  bool isHaptic = false;

  bool IsHapticOn() const { return isHaptic; }
  // Stores the new state (1 turning on, 0 turning off) and flips the switch.
  void ChangeHapticSwitchState();
  bool ShouldShowHapticSetting() const { return false; }
  // No vibration on this device.
  void Generate(UIFeedbackType type) { (void)type; }

 protected:
  void OnStart() override;
};
