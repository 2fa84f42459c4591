#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A picture in main memory: RGBA bytes, rows from the top. Renderers upload it on first use and again
// when its version changes; the texture itself knows nothing of any renderer.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // `rgba` holds width * height * 4 bytes.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba, std::string name = {});
  // Decodes a PNG or SVG file's bytes; nullptr (and `error` set) when they are not a picture.
  static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes, const std::string& name, std::string& error);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Name() const { return name_; }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  // Replaces the pixels (same size); renderers upload the new version.
  void SetPixels(std::vector<uint8_t> rgba);
  uint64_t Id() const { return id_; }
  uint32_t Version() const { return version_; }
  // The same picture in grey (luminance, alpha kept), made once on first use.
  const std::shared_ptr<Texture>& Grey() const;

  Texture(int width, int height, std::vector<uint8_t> rgba, std::string name);

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  std::string name_;
  uint64_t id_;
  uint32_t version_ = 1;
  mutable std::shared_ptr<Texture> grey_;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace engine
