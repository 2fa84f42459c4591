#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Texture;

// Plays draw lists on an SDL renderer: axis-aligned quads as copies, everything else as triangles.
// Textures are uploaded once per version and dropped when their owner is gone.
class SdlRenderer : public Renderer {
 public:
  ~SdlRenderer() override;

 protected:
  // `renderer` is not owned; `height` is its output height in pixels (screen y is flipped to it).
  void Attach(SDL_Renderer* renderer, int width, int height);
  void Submit(const DrawList& list, Color clear) override;
  virtual void Present() {}
  // A software target's pixels (ARGB8888), drawn into directly for plain copies; nullptr otherwise.
  virtual uint32_t* DirectPixels(int& pitch) {
    (void)pitch;
    return nullptr;
  }

 private:
  SDL_Texture* Upload(const Texture& texture);
  // Software renderers: the picture scaled to the size it is drawn at and tinted with its colour, made
  // once; SDL's software blitters are many times slower when they scale or tint as they copy.
  struct ScaledCopy {
    SDL_Texture* texture = nullptr;  // for SDL's blitters
    std::vector<uint32_t> pixels;    // premultiplied, for direct drawing
    int width = 0;
    int height = 0;
    int64_t lastUsed = 0;
    bool opaque = false;
  };
  const ScaledCopy* Prepared(const Texture& texture, const int src[4], int width, int height, Color color, bool direct);
  // Draws a premultiplied copy at (x, y) (pixels from the top left) inside `clip`.
  void BlitDirect(const ScaledCopy& copy, int x, int y, const SDL_Rect* clip, uint32_t* target, int pitch);
  void ReleaseTextures();

  struct Uploaded {
    std::weak_ptr<Texture> owner;
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
    bool opaque = false;
  };
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  std::unordered_map<std::string, ScaledCopy> scaled_;
  int width_ = 0;
  int height_ = 0;
  std::unordered_map<uint64_t, Uploaded> uploads_;
  std::vector<uint8_t> vertexScratch_;
  int64_t frames_ = 0;
};

// Draws into a picture in memory with SDL's software renderer: no display needed. The picture has the
// engine's screen size; `SavePng` writes it.
class OffscreenRenderer : public SdlRenderer {
 public:
  OffscreenRenderer(int width, int height);
  ~OffscreenRenderer() override;

  bool Ok() const { return surface_ != nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixel at a screen point (pixels from the lower left).
  Color PixelAt(int x, int y) const;
  bool SavePng(const std::string& path, std::string& error) const;

 protected:
  uint32_t* DirectPixels(int& pitch) override;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* software_ = nullptr;
  int width_;
  int height_;
};

}  // namespace engine
