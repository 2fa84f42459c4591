#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) { return SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()}; }

bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

}  // namespace

SdlRenderer::~SdlRenderer() { ReleaseTextures(); }

void SdlRenderer::Attach(SDL_Renderer* renderer, int width, int height) {
  ReleaseTextures();
  renderer_ = renderer;
  width_ = width;
  height_ = height;
  if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::ReleaseTextures() {
  for (auto& [id, up] : uploads_) {
    if (up.texture) SDL_DestroyTexture(up.texture);
  }
  uploads_.clear();
}

SDL_Texture* SdlRenderer::Upload(const Texture& texture) {
  auto it = uploads_.find(texture.Id());
  if (it != uploads_.end()) {
    if (it->second.version != texture.Version()) {
      SDL_UpdateTexture(it->second.texture, nullptr, texture.Pixels().data(), texture.Width() * 4);
      it->second.version = texture.Version();
    }
    return it->second.texture;
  }
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(), texture.Height());
  if (!t) {
    Log::Errorf("texture \"{}\" cannot be uploaded: {}", texture.Name(), SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, texture.Pixels().data(), texture.Width() * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  uploads_.emplace(texture.Id(), Uploaded{std::const_pointer_cast<Texture>(texture.shared_from_this()), t,
                                          texture.Version()});
  return t;
}

void SdlRenderer::Submit(const DrawList& list, Color clear) {
  if (!renderer_) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, clear.R8(), clear.G8(), clear.B8(), 255);
  SDL_RenderClear(renderer_);
  const auto h = static_cast<float>(height_);
  bool clipOn = false;
  SDL_Rect clipRect{};
  std::vector<SDL_Vertex> vertices;
  const auto& all = list.Vertices();
  for (const DrawCommand& cmd : list.Commands()) {
    if (cmd.hasClip) {
      const SDL_Rect r{static_cast<int>(std::floor(cmd.clip.XMin())), static_cast<int>(std::floor(h - cmd.clip.YMax())),
                       static_cast<int>(std::ceil(cmd.clip.width)), static_cast<int>(std::ceil(cmd.clip.height))};
      if (r.w <= 0 || r.h <= 0) continue;
      if (!clipOn || r.x != clipRect.x || r.y != clipRect.y || r.w != clipRect.w || r.h != clipRect.h) {
        SDL_RenderSetClipRect(renderer_, &r);
        clipRect = r;
        clipOn = true;
      }
    } else if (clipOn) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      clipOn = false;
    }
    SDL_Texture* texture = cmd.texture ? Upload(*cmd.texture) : nullptr;
    if (cmd.texture && !texture) continue;
    if (cmd.isQuad) {
      const auto& c = cmd.corners;
      const bool aligned = Near(c[0].y, c[1].y) && Near(c[3].y, c[2].y) && Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x);
      if (aligned) {
        const float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
        const float y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
        const SDL_FRect dst{x0, h - y1, x1 - x0, y1 - y0};
        if (dst.w <= 0 || dst.h <= 0) continue;
        if (!texture) {
          SDL_SetRenderDrawColor(renderer_, cmd.color.R8(), cmd.color.G8(), cmd.color.B8(), cmd.color.A8());
          SDL_RenderFillRectF(renderer_, &dst);
          continue;
        }
        const auto tw = static_cast<float>(cmd.texture->Width());
        const auto th = static_cast<float>(cmd.texture->Height());
        const float u0 = cmd.uv.XMin(), u1 = cmd.uv.XMax(), v0 = cmd.uv.YMin(), v1 = cmd.uv.YMax();
        const SDL_Rect src{static_cast<int>(std::lround(std::min(u0, u1) * tw)),
                           static_cast<int>(std::lround((1.0f - std::max(v0, v1)) * th)),
                           std::max(1, static_cast<int>(std::lround(std::fabs(u1 - u0) * tw))),
                           std::max(1, static_cast<int>(std::lround(std::fabs(v1 - v0) * th)))};
        const bool flipX = (c[1].x < c[0].x) != (u1 < u0);
        const bool flipY = (c[3].y < c[0].y) != (v1 < v0);
        SDL_SetTextureColorMod(texture, cmd.color.R8(), cmd.color.G8(), cmd.color.B8());
        SDL_SetTextureAlphaMod(texture, cmd.color.A8());
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        if (flip == 0) {
          SDL_RenderCopyF(renderer_, texture, &src, &dst);
        } else {
          SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        continue;
      }
      const SDL_Color color = ToSdl(cmd.color);
      const float u0 = cmd.uv.XMin(), u1 = cmd.uv.XMax(), v0 = 1.0f - cmd.uv.YMin(), v1 = 1.0f - cmd.uv.YMax();
      const SDL_Vertex q[4] = {{{c[0].x, h - c[0].y}, color, {u0, v0}},
                               {{c[1].x, h - c[1].y}, color, {u1, v0}},
                               {{c[2].x, h - c[2].y}, color, {u1, v1}},
                               {{c[3].x, h - c[3].y}, color, {u0, v1}}};
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer_, texture, q, 4, indices, 6);
      continue;
    }
    vertices.clear();
    for (uint32_t i = cmd.firstVertex; i < cmd.firstVertex + cmd.vertexCount; ++i) {
      const DrawVertex& v = all[i];
      vertices.push_back({{v.position.x, h - v.position.y}, ToSdl(v.color), {v.uv.x, 1.0f - v.uv.y}});
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  Present();
  if (++frames_ % 120 == 0) {
    std::erase_if(uploads_, [](auto& entry) {
      if (!entry.second.owner.expired()) return false;
      SDL_DestroyTexture(entry.second.texture);
      return true;
    });
  }
}

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) software_ = SDL_CreateSoftwareRenderer(surface_);
  if (!software_) {
    Log::Errorf("offscreen renderer unavailable: {}", SDL_GetError());
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    return;
  }
  Attach(software_, width, height);
}

OffscreenRenderer::~OffscreenRenderer() {
  Attach(nullptr, 0, 0);
  if (software_) SDL_DestroyRenderer(software_);
  if (surface_) SDL_FreeSurface(surface_);
}

Color OffscreenRenderer::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(surface_->pitch);
  const uint8_t* p = row + static_cast<size_t>(x) * 4;
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string& error) const {
  if (!surface_) {
    error = "no offscreen picture";
    return false;
  }
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
