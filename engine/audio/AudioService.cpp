/*
 * Loads sound clips by path, caches them and passes effects on to a backend. View files reach the
 * same cache through from_json, so equal paths share one clip object. Get relies on a current
 * engine and installs a silent service there if none was added.
 */
#include "engine/audio/AudioService.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// A null backend is replaced by the silent one, so Backend() can dereference without a check.
AudioService::AudioService(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {}

AudioService& AudioService::Get() {
  Engine& engine = Engine::Current();
  if (auto* audio = engine.GetService<AudioService>()) return *audio;
  return *engine.AddService(std::make_unique<AudioService>(std::make_unique<NullAudioBackend>()));
}

NullAudioBackend* AudioService::Recorder() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

AudioClipRef AudioService::LoadClip(std::string_view path) {
  const std::string key(path);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  Resources& resources = Engine::Current().GetResources();
  std::optional<std::vector<uint8_t>> bytes;
  if (resources.Exists(key, {".wav", ".ogg", ".mp3"})) bytes = resources.LoadBytes(key, {".wav", ".ogg", ".mp3"});
  if (!bytes) {
    // insert reports true only for a new path, which limits the log to one line. Misses are not
    // cached as clips, so a later call looks for the file again.
    if (reportedMissing_.insert(key).second) Log::Errorf("sound not found: \"{}\"", key);
    return nullptr;
  }
  auto clip = std::make_shared<const AudioClip>(key, std::move(*bytes));
  clips_.emplace(key, clip);
  return clip;
}

void AudioService::PlayOneShot(const AudioClipRef& clip, float volume) {
  if (clip) backend_->PlayEffect(clip, volume);
}

void to_json(Json& j, const AudioClipRef& clip) { j = clip ? Json(clip->Name()) : Json(nullptr); }

void from_json(const Json& j, AudioClipRef& clip) {
  // Null and the empty string both mean no clip and skip the lookup, so neither is logged as
  // missing.
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    clip = nullptr;
    return;
  }
  clip = AudioService::Get().LoadClip(j.get<std::string>());
}

}  // namespace engine
