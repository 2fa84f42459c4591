/*
 * Plays the click sound when the scene calls the method bound as "OnSettingsClick", and stays
 * silent while there is no SoundManager instance.
 */
#include "game/gameplay/home/BtnSettings.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/framework/sound/SoundManager.h"

SKY_REGISTER_COMPONENT(BtnSettings);

void BtnSettings::Bind(engine::Fields& f) { f.Method("OnSettingsClick", &BtnSettings::OnSettingsClick); }

void BtnSettings::OnSettingsClick() {
  // The settings dialog comes with the settings.
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}
