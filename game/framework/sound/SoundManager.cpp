/*
 * Plays one-shot sounds from table rows and controls one music source, with a stored switch for
 * each. Starting loads the switches, applies them and then fetches the sound list. Sounds are
 * checked against their switch and the pause flag when played, whereas music is muted and paused
 * on its source.
 */
#include "game/framework/sound/SoundManager.h"

#include "engine/audio/AudioService.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/platform/SettingsStore.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/prefs/PrefsUtils.h"

SKY_REGISTER_COMPONENT(SoundManager);

namespace {
// Stands in until Init has run, so earlier lookups find nothing instead of following a null
// pointer.
const std::vector<const SoundData*> kNoSounds;
}  // namespace

void SoundManager::Bind(engine::Fields& f) {
  f.Ref("musicSource", musicSource);
  f.Value("tip", tip);
}

void SoundManager::OnStart() { Init(); }

const std::vector<const SoundData*>& SoundManager::soundDatas() const { return soundDatas_ ? *soundDatas_ : kNoSounds; }

void SoundManager::Init() {
  // Read straight from the store: a read through PrefsUtils would write a default first.
  const engine::SettingsStore& store = engine::Engine::Current().GetSettings();
  // The stored ints are inverted: 0 means on, so a missing key reads as on.
  isSound = store.GetInt(SOUND, 0) == 0;
  isMusic = store.GetInt(MUSIC, 0) == 0;
  // Passing true keeps the state and only stores and applies it.
  TurnMusic(true);
  TurnSound(true);
  soundDatas_ = &ShooterDataManager::Instance().GetSoundList();
}

void SoundManager::TurnMusic(bool noChange) {
  if (!noChange) isMusic = !isMusic;
  PrefsUtils::SetInt(MUSIC, isMusic ? 0 : 1);
  if (engine::AudioSource* music = musicSource.Get()) music->SetMute(!isMusic);
}

void SoundManager::TurnSound(bool noChange) {
  if (!noChange) isSound = !isSound;
  PrefsUtils::SetInt(SOUND, isSound ? 0 : 1);
}

const SoundData* SoundManager::GetAudioClipById(std::string_view Id) const {
  // The first row wins when Ids repeat.
  for (const SoundData* row : soundDatas()) {
    if (row->Id == Id) return row;
  }
  return nullptr;
}

void SoundManager::PlaySingle(const engine::AudioClipRef& clip, float vol) {
  if (isPaused || !isSound || !clip) return;
  engine::AudioService::Get().PlayOneShot(clip, vol);
}

void SoundManager::PlayById(std::string_view id) {
  // Loud is a percentage: 50 plays at 0.5. An unknown id plays nothing.
  if (const SoundData* row = GetAudioClipById(id)) PlaySingle(row->audioClip, static_cast<float>(row->Loud) / 100.0f);
}

void SoundManager::ChangeMusicState(bool paused) {
  engine::AudioSource* music = musicSource.Get();
  if (!music) return;
  if (paused) {
    if (music->IsPlaying()) {
      music->Pause();
      // Set only when playing music was paused here; a second pause event finds it stopped and
      // leaves the flag set for the resume.
      musicPausedHere_ = true;
    }
  } else if (musicPausedHere_) {
    music->UnPause();
    musicPausedHere_ = false;
  } else if (!music->IsPlaying()) {
    music->Play();
  }
}

// Focus and pause events share isPaused, so the latest one decides.
void SoundManager::OnAppFocus(bool focused) {
  isPaused = !focused;
  ChangeMusicState(isPaused);
}

void SoundManager::OnAppPause(bool paused) {
  isPaused = paused;
  ChangeMusicState(isPaused);
}
