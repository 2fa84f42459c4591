/*
 * Keeps the in-memory switch and its stored int in step, starting from off.
 */
#include "game/framework/sound/HapticManager.h"

#include "engine/core/ComponentRegistry.h"
#include "game/framework/prefs/PrefsUtils.h"

SKY_REGISTER_COMPONENT(HapticManager);

void HapticManager::OnStart() {
  PrefsUtils::SetInt(HAPTIC, 0);
  isHaptic = false;
}

void HapticManager::ChangeHapticSwitchState() {
  // Stores the opposite of the current state, so it must precede the flip.
  PrefsUtils::SetInt(HAPTIC, isHaptic ? 0 : 1);
  isHaptic = !isHaptic;
}
