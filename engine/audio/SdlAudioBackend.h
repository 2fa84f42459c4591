#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// SDL2_mixer: voices are reserved mixer channels, effects take any free channel. Clips are decoded
// once and kept while the clip lives.
class SdlAudioBackend : public AudioBackend {
 public:
  // nullptr (with `error` set) when no audio device opens.
  static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
  ~SdlAudioBackend() override;

  const char* Name() const override { return "SDL2_mixer"; }
  void PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) override;
  int OpenVoice() override;
  void CloseVoice(int voice) override;
  void PlayVoice(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
  void PauseVoice(int voice) override;
  void ResumeVoice(int voice) override;
  void StopVoice(int voice) override;
  void SetVoiceVolume(int voice, float volume) override;
  bool IsVoicePlaying(int voice) const override;

 private:
  SdlAudioBackend() = default;
  Mix_Chunk* Decode(const std::shared_ptr<const AudioClip>& clip);

  static constexpr int kVoices = 8;
  static constexpr int kChannels = 32;
  bool voiceUsed_[kVoices] = {};
  struct Decoded {
    std::weak_ptr<const AudioClip> owner;
    Mix_Chunk* chunk = nullptr;
  };
  std::map<const AudioClip*, Decoded> chunks_;
};

}  // namespace engine
