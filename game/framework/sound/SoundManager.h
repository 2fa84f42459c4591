#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/framework/data/tables/SoundData.h"
#include "game/framework/singleton/KeptMonoSingleton.h"

// The game's sound: short effects by name from the sound table, and the player's two switches, effects
// and music (the settings dialog flips them). The background music is the scene's music player, muted
// while music is off; effects are fire-and-forget plays of the table's clips at their `Loud` percent.
// Nothing plays while the app is in the background or without focus: effects asked for then are
// dropped, and the music pauses until focus returns.
//
// One root object in the scene: the first one created is `Instance()` and survives scene loads, a later
// one destroys its own object.
class SoundManager : public KeptMonoSingleton<SoundManager> {
  SKY_COMPONENT(SoundManager)

 public:
  // Settings-store keys, ints: 0 on, 1 off; missing means on.
  static constexpr std::string_view SOUND = "SOUND";
  static constexpr std::string_view MUSIC = "MUSIC";

  bool isSound = true;
  bool isMusic = true;
  bool isPaused = false;
  // The sound table's rows with their clips, shared with the table; empty until the manager starts.
  const std::vector<const SoundData*>& soundDatas() const;
  engine::Ref<engine::AudioSource> musicSource;
  // The tutorial's tip sound.
  engine::AudioClipRef tip;

  // Reads both switches, writes them back and sets the music's mute, then takes the sound list.
  void Init();
  // Unless `noChange`, flips the switch; then stores it and mutes or unmutes the music.
  void TurnMusic(bool noChange);
  void TurnSound(bool noChange);
  // The first row whose Id is `Id`, or null.
  const SoundData* GetAudioClipById(std::string_view Id) const;
  // Plays `clip` once at `vol` (0..1), unless paused, effects are off or there is no clip.
  void PlaySingle(const engine::AudioClipRef& clip, float vol);
  // Pauses the music (true) or plays it on (false).
  void ChangeMusicState(bool isPaused);

  void PlayBuy() { PlayById("buy"); }
  void PlayButtonClick() { PlayById("button"); }
  void PlayLevelUp() { PlayById("level_up"); }
  void PlayMerge() { PlayById("synthesis"); }
  void PlayGetFragments() { PlayById("get_fragments"); }
  void PlayShoot() { PlayById("shot"); }
  void PlayOpenGift() { PlayById("gifts"); }
  void PlayVictory() { PlayById("victory"); }
  void PlayFailure() { PlayById("failure"); }
  void PlayExplosion() { PlayById("explosion"); }
  void PlayBossComing() { PlayById("debut"); }
  void PlayBossDeath() { PlayById("death"); }
  void PlayHit() { PlayById("hit"); }
  void PlayTip() { PlaySingle(tip, 1.0f); }

  void Bind(engine::Fields& f) override;

 protected:
  void OnStart() override;
  void OnAppFocus(bool focused) override;
  void OnAppPause(bool paused) override;

 private:
  // The row's clip at its Loud percent; an id the table lacks plays nothing.
  void PlayById(std::string_view id);
  const std::vector<const SoundData*>* soundDatas_ = nullptr;
  // Set while this manager holds the music paused, so that focus coming back resumes it in place.
  bool musicPausedHere_ = false;
};
