/*
 * Plays clips through SDL2_mixer, or falls back to the null backend when no device opens. A voice
 * number is directly a mixer channel: 0 to 7 are reserved for voices, and 8 to 31 serve effects.
 * Both kinds of playback get their sound from Decode, which caches decoded chunks by clip.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Maps 0..1 to the mixer's 0..128, clamping first: 0.5 gives 64 and 1.5 gives 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<AudioBackend> OpenAudioBackend() {
  std::string error;
  if (auto sdl = SdlAudioBackend::Open(error)) return sdl;
  Log::Warningf("no audio device ({}): sound is off", error);
  return std::make_unique<NullAudioBackend>();
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    // Undoes the init above, since no object exists whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  // Reserves the first kVoices channels, so that asking for any free channel with -1 never takes
  // one of a voice's.
  Mix_ReserveChannels(kVoices);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
  // Channels are halted before their chunks are freed, and the device is closed only after that.
  Mix_HaltChannel(-1);
  for (auto& [clip, d] : chunks_) Mix_FreeChunk(d.chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Decode(const std::shared_ptr<const AudioClip>& clip) {
  if (!clip) return nullptr;
  auto it = chunks_.find(clip.get());
  // The key is a bare address, which a new clip can reuse after the old one is gone. The weak
  // owner tells them apart: a dead or different owner means a stale chunk, which is freed and
  // decoded afresh.
  if (it != chunks_.end() && it->second.owner.lock() == clip) return it->second.chunk;
  if (it != chunks_.end()) {
    Mix_FreeChunk(it->second.chunk);
    chunks_.erase(it);
  }
  SDL_RWops* rw = SDL_RWFromConstMem(clip->Bytes().data(), static_cast<int>(clip->Bytes().size()));
  // The 1 has the mixer close rw itself, also on failure. A failed clip is not cached, so each
  // play tries and logs again.
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    Log::Errorf("sound \"{}\" cannot be decoded: {}", clip->Name(), Mix_GetError());
    return nullptr;
  }
  chunks_[clip.get()] = {clip, chunk};
  return chunk;
}

void SdlAudioBackend::PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) {
  Mix_Chunk* chunk = Decode(clip);
  if (!chunk) return;
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  // The channel is known only once playing has begun, and it keeps the volume of its last effect,
  // so the volume is set here. With no free channel the effect is dropped.
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

int SdlAudioBackend::OpenVoice() {
  for (int v = 0; v < kVoices; ++v) {
    if (!voiceUsed_[v]) {
      voiceUsed_[v] = true;
      return v;
    }
  }
  return -1;
}

void SdlAudioBackend::CloseVoice(int voice) {
  if (voice < 0 || voice >= kVoices) return;
  Mix_HaltChannel(voice);
  voiceUsed_[voice] = false;
}

void SdlAudioBackend::PlayVoice(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
  if (voice < 0 || voice >= kVoices) return;
  Mix_Chunk* chunk = Decode(clip);
  if (!chunk) return;
  // Set before playing, so the clip does not start at the channel's previous volume.
  Mix_Volume(voice, MixVolume(volume));
  Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
}

void SdlAudioBackend::PauseVoice(int voice) {
  if (voice >= 0 && voice < kVoices) Mix_Pause(voice);
}

void SdlAudioBackend::ResumeVoice(int voice) {
  if (voice >= 0 && voice < kVoices) Mix_Resume(voice);
}

void SdlAudioBackend::StopVoice(int voice) {
  if (voice >= 0 && voice < kVoices) Mix_HaltChannel(voice);
}

void SdlAudioBackend::SetVoiceVolume(int voice, float volume) {
  if (voice >= 0 && voice < kVoices) Mix_Volume(voice, MixVolume(volume));
}

bool SdlAudioBackend::IsVoicePlaying(int voice) const {
  // Mix_Playing stays true for a paused channel, hence the second test.
  return voice >= 0 && voice < kVoices && Mix_Playing(voice) && !Mix_Paused(voice);
}

}  // namespace engine
