#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behavior.h"

namespace engine {

// A sound player placed in the scene (the background music): plays its clip, looping or not, at its
// volume; pause, resume, stop and mute (muted it keeps its place, silent). With `playOnAwake` it
// starts when enabled. `PlayOneShot` plays an effect beside it.
class AudioSource : public Behavior {
  SKY_COMPONENT(AudioSource)

 public:
  bool loop = false;
  bool playOnAwake = true;

  const AudioClipRef& GetClip() const { return clip_; }
  void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }
  float GetVolume() const { return volume_; }
  void SetVolume(float volume);
  bool GetMute() const { return mute_; }
  void SetMute(bool mute);

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  bool IsPlaying() const;
  void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);

  void Bind(Fields& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyVolume();

  AudioClipRef clip_;
  float volume_ = 1.0f;
  bool mute_ = false;
  int voice_ = -1;
};

}  // namespace engine
