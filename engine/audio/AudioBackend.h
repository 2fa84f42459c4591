#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioClip;

// Where sound goes. Effects are fire-and-forget; voices are long-lived players (music) that can be
// paused, resumed, stopped and turned down. Volumes are 0..1.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* Name() const = 0;

  virtual void PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) = 0;
  // A new voice's id, or -1 when none is free.
  virtual int OpenVoice() = 0;
  virtual void CloseVoice(int voice) = 0;
  virtual void PlayVoice(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) = 0;
  virtual void PauseVoice(int voice) = 0;
  virtual void ResumeVoice(int voice) = 0;
  virtual void StopVoice(int voice) = 0;
  virtual void SetVoiceVolume(int voice, float volume) = 0;
  virtual bool IsVoicePlaying(int voice) const = 0;
};

// SDL2_mixer on the default device; when there is none, the null backend, with one log line.
std::unique_ptr<AudioBackend> OpenAudioBackend();

}  // namespace engine
