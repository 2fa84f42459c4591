/*
 * Keeps a small state per voice and appends a record for each request it acts on. A voice gets its
 * state at its first PlayVoice, not at OpenVoice, so pausing, resuming, stopping or changing the
 * volume before that leaves no record. Time plays no part: a clip that does not loop still counts
 * as playing until it is stopped or its voice closed.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {

void NullAudioBackend::PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) {
  records_.push_back({"effect", clip ? clip->Name() : "", volume});
}

void NullAudioBackend::PlayVoice(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
  Voice& v = voices_[voice];
  // Replaces the whole state, so playing again also clears an earlier pause.
  v = {clip ? clip->Name() : "", true, false, volume};
  records_.push_back({"play", v.clip, volume, loop, voice});
}

void NullAudioBackend::PauseVoice(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.paused = true;
  records_.push_back({"pause", it->second.clip, it->second.volume, false, voice});
}

void NullAudioBackend::ResumeVoice(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Only the pause is lifted. After a stop, playing remains false, so a resume is recorded but
  // does not restart the voice.
  it->second.paused = false;
  records_.push_back({"resume", it->second.clip, it->second.volume, false, voice});
}

void NullAudioBackend::StopVoice(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.playing = false;
  it->second.paused = false;
  records_.push_back({"stop", it->second.clip, it->second.volume, false, voice});
}

void NullAudioBackend::SetVoiceVolume(int voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  records_.push_back({"volume", it->second.clip, volume, false, voice});
}

bool NullAudioBackend::IsVoicePlaying(int voice) const {
  auto it = voices_.find(voice);
  // A paused voice reads as not playing, though its playing flag stays set for the resume.
  return it != voices_.end() && it->second.playing && !it->second.paused;
}

float NullAudioBackend::VoiceVolume(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

}  // namespace engine
