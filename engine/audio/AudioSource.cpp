/*
 * Plays one clip through a backend voice that the component holds by number. The voice is opened
 * by the first Play and kept through Stop and disabling until OnDestroy closes it. While voice_ is
 * -1, the voice controls do nothing and volume or mute changes are just stored for the next Play.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioService.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {

SKY_REGISTER_COMPONENT(AudioSource);

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  if (mute_ == mute) return;
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  if (voice_ >= 0) AudioService::Get().Backend().SetVoiceVolume(voice_, mute_ ? 0.0f : volume_);
}

void AudioSource::Play() {
  if (!clip_) return;
  AudioBackend& backend = AudioService::Get().Backend();
  // Opening late means that a source which never plays takes none of the limited voices. If none
  // is free, voice_ stays -1 and the next Play tries again.
  if (voice_ < 0) voice_ = backend.OpenVoice();
  if (voice_ < 0) return;
  // A muted source still plays, at volume 0, so unmuting picks the sound up where it has got to.
  backend.PlayVoice(voice_, clip_, loop, mute_ ? 0.0f : volume_);
}

void AudioSource::Pause() {
  if (voice_ >= 0) AudioService::Get().Backend().PauseVoice(voice_);
}

void AudioSource::UnPause() {
  if (voice_ >= 0) AudioService::Get().Backend().ResumeVoice(voice_);
}

void AudioSource::Stop() {
  if (voice_ >= 0) AudioService::Get().Backend().StopVoice(voice_);
}

bool AudioSource::IsPlaying() const { return voice_ >= 0 && AudioService::Get().Backend().IsVoicePlaying(voice_); }

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
  // The scale multiplies the source's own volume: 0.5 with a scale of 0.5 plays at 0.25. The
  // effect uses no voice, so Pause and Stop do not reach it.
  if (clip && !mute_) AudioService::Get().PlayOneShot(clip, volume_ * volumeScale);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (voice_ >= 0) AudioService::Get().Backend().CloseVoice(voice_);
  // Forgets the closed number, which could be handed to another source.
  voice_ = -1;
}

void AudioSource::Bind(Fields& f) {
  f.Value("clip", clip_);
  f.Value("loop", loop);
  f.Value("playOnAwake", playOnAwake);
  f.Value("volume", volume_);
  f.Value("mute", mute_);
  f.Method("Play", &AudioSource::Play);
  f.Method("Stop", &AudioSource::Stop);
}

}  // namespace engine
