/*
 * Publishes the shared helper and registers the reset that clears it.
 */
#include "game/framework/resource/CoroutineHelper.h"

#include "engine/core/ComponentRegistry.h"
#include "game/framework/singleton/SingletonRegistry.h"

SKY_REGISTER_COMPONENT(CoroutineHelper);

void CoroutineHelper::SetInstance(CoroutineHelper* helper) {
  instance_ = helper;
  // Repeated calls register the reset once.
  SingletonRegistry::Add(&ResetInstance);
}
