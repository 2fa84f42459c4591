#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

// A sound as loaded from "Sound/...": its resource path and encoded bytes (WAV, OGG or MP3); the
// audio backend decodes it on first play.
class AudioClip {
 public:
  AudioClip(std::string name, std::vector<uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

  const std::string& Name() const { return name_; }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::string name_;
  std::vector<uint8_t> bytes_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// In view files a clip is its resource path ("Sound/bgm"); a missing one logs once and reads as none.
void to_json(Json& j, const AudioClipRef& clip);
void from_json(const Json& j, AudioClipRef& clip);

}  // namespace engine
