#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing and writes down what it was asked to play, for tests and machines without sound.
class NullAudioBackend : public AudioBackend {
 public:
  struct Record {
    std::string action;  // "effect", "play", "pause", "resume", "stop", "volume"
    std::string clip;
    float volume = 0;
    bool loop = false;
    int voice = -1;
  };

  const char* Name() const override { return "null"; }
  void PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) override;
  int OpenVoice() override { return nextVoice_++; }
  void CloseVoice(int voice) override { voices_.erase(voice); }
  void PlayVoice(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
  void PauseVoice(int voice) override;
  void ResumeVoice(int voice) override;
  void StopVoice(int voice) override;
  void SetVoiceVolume(int voice, float volume) override;
  bool IsVoicePlaying(int voice) const override;

  const std::vector<Record>& Records() const { return records_; }
  void ClearRecords() { records_.clear(); }
  // The volume a voice plays at now (0 when muted or unknown).
  float VoiceVolume(int voice) const;

 private:
  struct Voice {
    std::string clip;
    bool playing = false;
    bool paused = false;
    float volume = 1;
  };
  std::vector<Record> records_;
  std::map<int, Voice> voices_;
  int nextVoice_ = 0;
};

}  // namespace engine
