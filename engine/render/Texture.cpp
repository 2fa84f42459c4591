/*
 * Holds pictures as tightly packed RGBA bytes, taken from raw pixels or decoded by SDL_image. Each
 * gets its own id, and SetPixels raises the version, by which a renderer notices new pixels.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>

namespace engine {

namespace {
std::atomic<uint64_t> gNextTextureId{1};
}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : width_(width), height_(height), pixels_(std::move(rgba)), name_(std::move(name)), id_(gNextTextureId++) {
  // Short input is filled up with zeros and long input cut, so a 2 x 2 picture has exactly 16
  // bytes. Sizes must be positive, which FromPixels and Decode check beforehand.
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba, std::string name) {
  if (width <= 0 || height <= 0) return nullptr;
  return std::make_shared<Texture>(width, height, std::move(rgba), std::move(name));
}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes, const std::string& name, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = SDL_GetError();
    return nullptr;
  }
  // The 1 has SDL_image close rw, on failure too.
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (!loaded) {
    error = IMG_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = SDL_GetError();
    return nullptr;
  }
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Surface rows may be padded up to the pitch, so they are copied one at a time.
    std::memcpy(pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  const int w = rgba->w;
  const int h = rgba->h;
  SDL_FreeSurface(rgba);
  if (w <= 0 || h <= 0) {
    error = "empty picture";
    return nullptr;
  }
  return std::make_shared<Texture>(w, h, std::move(pixels), name);
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
  rgba.resize(pixels_.size(), 0);
  pixels_ = std::move(rgba);
  ++version_;
  // The grey picture shows the old pixels, so the next Grey call has to make it anew.
  grey_.reset();
}

// Returns a reference to the cached pointer, which SetPixels resets; copy it to keep the picture
// longer.
const std::shared_ptr<Texture>& Texture::Grey() const {
  if (!grey_) {
    std::vector<uint8_t> grey(pixels_.size());
    for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
      // The weights add up to 256, so the shift divides by their sum: white stays 255 and pure red
      // becomes 76.
      const auto l = static_cast<uint8_t>((pixels_[i] * 77 + pixels_[i + 1] * 150 + pixels_[i + 2] * 29) >> 8);
      grey[i] = grey[i + 1] = grey[i + 2] = l;
      grey[i + 3] = pixels_[i + 3];
    }
    grey_ = std::make_shared<Texture>(width_, height_, std::move(grey), name_ + "#grey");
  }
  return grey_;
}

}  // namespace engine
