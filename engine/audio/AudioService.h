#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/EngineService.h"

namespace engine {

class NullAudioBackend;

// The engine's sound: a backend, and the clips loaded from "Sound/..." (".wav", ".ogg" or ".mp3"),
// each read once. Without one added by the program, the first use adds one with the null backend.
class AudioService : public EngineService {
 public:
  explicit AudioService(std::unique_ptr<AudioBackend> backend);

  static AudioService& Get();

  AudioBackend& Backend() { return *backend_; }
  // The recording backend when sound is off (tests), else nullptr.
  NullAudioBackend* Recorder();
  // nullptr when no file is there (logged once per path).
  AudioClipRef LoadClip(std::string_view path);
  void PlayOneShot(const AudioClipRef& clip, float volume = 1.0f);

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::unordered_map<std::string, AudioClipRef> clips_;
  std::unordered_set<std::string> reportedMissing_;
};

}  // namespace engine
