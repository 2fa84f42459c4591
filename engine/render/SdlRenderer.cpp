/*
 * Plays draw lists through SDL: Submit clears the target and turns each command into a fill, a
 * texture copy or triangles, flipping y because the engine counts it upwards and SDL downwards.
 * Upload keeps one SDL texture per texture id and refreshes it when the version changes. On
 * software renderers, textured upright quads go through Prepared, which caches scaled and tinted
 * pictures, and BlitDirect writes these straight into memory if the target offers its pixels. Both
 * caches belong to the attached SDL renderer, so Attach empties them before it switches.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) { return SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()}; }

// Less than a hundredth of a pixel apart counts as equal, so float error in a transform doesn't
// push an upright quad onto the triangle path: 10.004 matches 10, 10.02 does not.
bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

// How many rows ahead a blit asks for the target's pixels.
constexpr int kRowsAhead = 4;

}  // namespace

SdlRenderer::~SdlRenderer() { ReleaseTextures(); }

void SdlRenderer::Attach(SDL_Renderer* renderer, int width, int height) {
  // SDL textures work only with the renderer that made them, so the old ones go while that
  // renderer still exists.
  ReleaseTextures();
  renderer_ = renderer;
  width_ = width;
  height_ = height;
  // Stays false for a null renderer or a failed query, which keeps Submit on the plain SDL copies.
  software_ = false;
  if (renderer_) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
}

void SdlRenderer::ReleaseTextures() {
  for (auto& [id, up] : uploads_) {
    if (up.texture) SDL_DestroyTexture(up.texture);
  }
  uploads_.clear();
  for (auto& [key, copy] : scaled_) {
    if (copy.texture) SDL_DestroyTexture(copy.texture);
  }
  scaled_.clear();
}

namespace {

// Texture pixels in the renderer's own format (ARGB8888, which SDL's blitters are fastest with).
std::vector<uint8_t> ToArgb(const Texture& texture) {
  std::vector<uint8_t> out(texture.Pixels().size());
  // RGBA32 is a byte order, red first in memory on every machine; ARGB8888 is a packed 32-bit
  // value with alpha in the top byte, which the shifts in Prepared count on.
  SDL_ConvertPixels(texture.Width(), texture.Height(), SDL_PIXELFORMAT_RGBA32, texture.Pixels().data(),
                    texture.Width() * 4, SDL_PIXELFORMAT_ARGB8888, out.data(), texture.Width() * 4);
  return out;
}

// Reads only the alpha bytes, at index 3, 7, 11 and so on. Submit uses the answer to turn blending
// off.
bool IsOpaque(const Texture& texture) {
  const auto& p = texture.Pixels();
  for (size_t i = 3; i < p.size(); i += 4) {
    if (p[i] != 255) return false;
  }
  return true;
}

}  // namespace

// Returns the cached picture for this area, size and colour, making it on first request. Null
// means SDL could not make it, and Submit then falls back to a plain copy. The pointer leads into
// scaled_, so it holds only until that entry is erased.
const SdlRenderer::ScaledCopy* SdlRenderer::Prepared(const Texture& texture, const int src[4], int width, int height,
                                                     Color color, bool direct) {
  // The version is part of the key, so pixels changed by SetPixels miss the old copies, which then
  // age out. The colour is packed with red on top and alpha at the bottom: opaque red ends the key
  // with ff0000ff.
  const std::string key = fmt::format(
      "{}:{}:{},{},{},{}:{}x{}:{:08x}", texture.Id(), texture.Version(), src[0], src[1], src[2], src[3], width, height,
      (uint32_t{color.R8()} << 24) | (uint32_t{color.G8()} << 16) | (uint32_t{color.B8()} << 8) | color.A8());
  auto it = scaled_.find(key);
  if (it != scaled_.end()) {
    it->second.lastUsed = frames_;
    return &it->second;
  }
  // Something scaling or fading smoothly makes a new copy every frame; keep the cache from growing without end.
  if (scaled_.size() >= 2048) {
    // Drops copies used neither in this frame nor in the last: when frames_ is 500, one last used
    // at 499 stays and one at 498 goes. The limit is soft, as copies in current use are kept
    // beyond it.
    std::erase_if(scaled_, [&](auto& entry) {
      if (entry.second.lastUsed >= frames_ - 1) return false;
      if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
      return true;
    });
  }
  std::vector<uint8_t> argb = ToArgb(texture);
  // This surface borrows the memory of argb, which must therefore outlive it; freeing the surface
  // leaves the pixels alone.
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), texture.Width(), texture.Height(), 32,
                                                         texture.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  ScaledCopy copy;
  copy.width = width;
  copy.height = height;
  bool ok = false;
  if (from && to) {
    // Surfaces with alpha start in blend mode. Blitting that way onto the zeroed target would
    // multiply the colours by alpha, while the tint loop needs them straight.
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    const SDL_Rect area{src[0], src[1], src[2], src[3]};
    ok = (area.w == width && area.h == height) ? SDL_BlitSurface(from, &area, to, nullptr) == 0
                                               : SDL_SoftStretchLinear(from, &area, to, nullptr) == 0;
  }
  if (ok) {
    const uint32_t r = color.R8(), g = color.G8(), b = color.B8(), a = color.A8();
    copy.opaque = true;
    if (direct) copy.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
      auto* row =
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to->pixels) + static_cast<ptrdiff_t>(y) * to->pitch);
      for (int x = 0; x < width; ++x) {
        const uint32_t p = row[x];
        // Adding 127 before dividing by 255 rounds to the nearest value: 128 tinted by 128 gives
        // (16384 + 127) / 255 = 64, and a factor of 255 changes nothing.
        const uint32_t pa = ((p >> 24) * a + 127) / 255;
        const uint32_t pr = (((p >> 16) & 0xFF) * r + 127) / 255;
        const uint32_t pg = (((p >> 8) & 0xFF) * g + 127) / 255;
        const uint32_t pb = ((p & 0xFF) * b + 127) / 255;
        row[x] = (pa << 24) | (pr << 16) | (pg << 8) | pb;
        copy.opaque = copy.opaque && pa == 255;
        if (direct) {
          // Direct drawing needs colours already multiplied by alpha; the SDL texture keeps them
          // straight, because SDL_BLENDMODE_BLEND multiplies as it draws. White at alpha 128 is
          // stored here as 0x80808080.
          copy.pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
              (pa << 24) | (((pr * pa + 127) / 255) << 16) | (((pg * pa + 127) / 255) << 8) | ((pb * pa + 127) / 255);
        }
      }
    }
    if (!direct) {
      copy.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
      if (copy.texture) {
        SDL_UpdateTexture(copy.texture, nullptr, to->pixels, to->pitch);
        SDL_SetTextureBlendMode(copy.texture, copy.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      } else {
        ok = false;
      }
    }
  }
  if (from) SDL_FreeSurface(from);
  if (to) SDL_FreeSurface(to);
  // A failure is not cached, so the next draw tries again.
  if (!ok) return nullptr;
  copy.lastUsed = frames_;
  return &scaled_.emplace(key, std::move(copy)).first->second;
}

// Cuts the copy's rectangle to the target and the clip, then writes what is left row by row. A
// copy 50 wide at x = -10 fills columns 0 to 39 of a wide enough target, read from its own column
// 10 on.
void SdlRenderer::BlitDirect(const ScaledCopy& copy, int x, int y, const SDL_Rect* clip, uint32_t* target, int pitch) {
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + copy.width, width_), y1 = std::min(y + copy.height, height_);
  if (clip) {
    x0 = std::max(x0, clip->x), y0 = std::max(y0, clip->y);
    x1 = std::min(x1, clip->x + clip->w), y1 = std::min(y1, clip->y + clip->h);
  }
  // An empty overlap has to end here: a negative width would become a huge count in the cast to
  // size_t.
  if (x0 >= x1 || y0 >= y1) return;
  const size_t n = static_cast<size_t>(x1 - x0);
  for (int row = y0; row < y1; ++row) {
    // The pitch is in bytes and may exceed the visible row, so the row is found through a byte
    // pointer and only x0 is added in pixels.
    uint32_t* d =
        reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(target) + static_cast<ptrdiff_t>(row) * pitch) + x0;
    const uint32_t* s = copy.pixels.data() + static_cast<size_t>(row - y) * static_cast<size_t>(copy.width) + (x0 - x);
    // With full alpha everywhere nothing underneath shows, so the target need not be read.
    if (copy.opaque) {
      std::memcpy(d, s, n * 4);
      continue;
    }
    // Rows lie a screen width apart, too far for the processor to guess: ask for a later row's
    // pixels while this one blends.
    if (row + kRowsAhead < y1) {
      PrefetchBytes(reinterpret_cast<const uint8_t*>(d) + static_cast<ptrdiff_t>(kRowsAhead) * pitch, n * 4);
    }
    BlendOver(s, d, n);
  }
}

// Gives the SDL texture for a picture, or null if it can't be created. A changed version is
// written into the existing SDL texture, which fits because SetPixels keeps the byte count.
SDL_Texture* SdlRenderer::Upload(const Texture& texture) {
  auto it = uploads_.find(texture.Id());
  if (it != uploads_.end()) {
    if (it->second.version != texture.Version()) {
      SDL_UpdateTexture(it->second.texture, nullptr, ToArgb(texture).data(), texture.Width() * 4);
      it->second.version = texture.Version();
      it->second.opaque = IsOpaque(texture);
    }
    return it->second.texture;
  }
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                     texture.Height());
  if (!t) {
    Log::Errorf("texture \"{}\" cannot be uploaded: {}", texture.Name(), SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, ToArgb(texture).data(), texture.Width() * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // The weak pointer doesn't keep the picture alive; it lets the sweep at the end of Submit see
  // that it is gone. shared_from_this needs a Texture held by a shared_ptr, as FromPixels and
  // Decode return it.
  uploads_.emplace(texture.Id(), Uploaded{std::const_pointer_cast<Texture>(texture.shared_from_this()), t,
                                          texture.Version(), IsOpaque(texture)});
  return t;
}

// Commands are played strictly in list order, since later ones cover earlier ones. With no
// renderer attached nothing happens, and frames_ stands still.
void SdlRenderer::Submit(const DrawList& list, Color clear) {
  if (!renderer_) return;
  // The loop starts with clipOn false, so SDL must start without a clip too.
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
      // The clip's upper edge is YMax, which lies h - YMax below the top: on a target 600 high, a
      // clip from y = 100 to 250 starts at row 350 and is 150 high.
      const SDL_Rect r{static_cast<int>(std::floor(cmd.clip.XMin())), static_cast<int>(std::floor(h - cmd.clip.YMax())),
                       static_cast<int>(std::ceil(cmd.clip.width)), static_cast<int>(std::ceil(cmd.clip.height))};
      if (r.w <= 0 || r.h <= 0) continue;
      // SDL is told only of changes. clipOn and clipRect must mirror its state exactly, because
      // BlitDirect takes its clip from them.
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
    // A command without a texture goes on as a plain fill; one whose upload failed is skipped, or
    // it would show as a solid shape.
    if (cmd.texture && !texture) continue;
    if (cmd.isQuad) {
      const auto& c = cmd.corners;
      // Corners run around the quad, so 0-1 and 3-2 are opposite edges. Mirrored quads pass this
      // test; one turned by 90 degrees fails, as its corners 0 and 1 share x instead of y, and is
      // drawn as triangles.
      const bool aligned = Near(c[0].y, c[1].y) && Near(c[3].y, c[2].y) && Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x);
      if (aligned) {
        const float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
        const float y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
        const SDL_FRect dst{x0, h - y1, x1 - x0, y1 - y0};
        if (dst.w <= 0 || dst.h <= 0) continue;
        // Whole-pixel edges, each rounded on its own, so that quads sharing an edge (the slices of a
        // nine-slice picture) meet without a gap or an overlap.
        const long px0 = std::lround(dst.x), px1 = std::lround(dst.x + dst.w);
        const long py0 = std::lround(dst.y), py1 = std::lround(dst.y + dst.h);
        if (!texture) {
          // An opaque fill can skip blending. The mode is renderer state, so it is put back
          // afterwards.
          SDL_SetRenderDrawBlendMode(renderer_, cmd.color.A8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
          SDL_SetRenderDrawColor(renderer_, cmd.color.R8(), cmd.color.G8(), cmd.color.B8(), cmd.color.A8());
          SDL_RenderFillRectF(renderer_, &dst);
          SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
          continue;
        }
        const auto tw = static_cast<float>(cmd.texture->Width());
        const auto th = static_cast<float>(cmd.texture->Height());
        const float u0 = cmd.uv.XMin(), u1 = cmd.uv.XMax(), v0 = cmd.uv.YMin(), v1 = cmd.uv.YMax();
        // v runs up but source rows run down, so the first row comes from the larger v: 0.5 to
        // 0.75 on a texture 64 high gives row 16 and height 16. Mirrored coordinates yield the
        // same area, and a very thin one still covers a pixel.
        const SDL_Rect src{static_cast<int>(std::lround(std::min(u0, u1) * tw)),
                           static_cast<int>(std::lround((1.0f - std::max(v0, v1)) * th)),
                           std::max(1, static_cast<int>(std::lround(std::fabs(u1 - u0) * tw))),
                           std::max(1, static_cast<int>(std::lround(std::fabs(v1 - v0) * th)))};
        // A mirrored position and mirrored coordinates cancel out, so the picture is flipped only
        // if exactly one of them is reversed.
        const bool flipX = (c[1].x < c[0].x) != (u1 < u0);
        const bool flipY = (c[3].y < c[0].y) != (v1 < v0);
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        const SDL_Rect* from = &src;
        const SDL_Rect whole{0, 0, static_cast<int>(px1 - px0), static_cast<int>(py1 - py0)};
        const SDL_FRect snapped{static_cast<float>(px0), static_cast<float>(py0), static_cast<float>(px1 - px0),
                                static_cast<float>(py1 - py0)};
        const bool white =
            cmd.color.R8() == 255 && cmd.color.G8() == 255 && cmd.color.B8() == 255 && cmd.color.A8() == 255;
        int pitch = 0;
        uint32_t* direct = software_ ? DirectPixels(pitch) : nullptr;
        // Prepared copies pay off when the pixels can be written directly or SDL would have to
        // scale or tint. The area limit holds one copy to 2048 x 2048 pixels, 16 MiB at four bytes
        // each.
        if (software_ && flip == 0 && (direct || whole.w != src.w || whole.h != src.h || !white) && whole.w > 0 &&
            whole.h > 0 && whole.w * whole.h <= 2048 * 2048) {
          const int area[4] = {src.x, src.y, src.w, src.h};
          if (const ScaledCopy* copy = Prepared(*cmd.texture, area, whole.w, whole.h, cmd.color, direct != nullptr)) {
            if (direct) {
              // SDL may still have earlier commands queued. Without the flush they would be drawn
              // after this quad and cover it.
              SDL_RenderFlush(renderer_);
              BlitDirect(*copy, static_cast<int>(px0), static_cast<int>(py0), clipOn ? &clipRect : nullptr, direct,
                         pitch);
            } else {
              // The target rectangle has the copy's exact size and whole-pixel edges, so SDL has
              // nothing to scale.
              SDL_RenderCopyF(renderer_, copy->texture, &whole, &snapped);
            }
            continue;
          }
        }
        // Blending can go only if neither the picture nor the tint lets anything through. Upload
        // has already made the entry, so the lookup doesn't add an empty one.
        const bool opaque = uploads_[cmd.texture->Id()].opaque && cmd.color.A8() == 255;
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Colour and alpha stay set on the SDL texture, which other commands share, so they are
        // set for each draw.
        SDL_SetTextureColorMod(texture, cmd.color.R8(), cmd.color.G8(), cmd.color.B8());
        SDL_SetTextureAlphaMod(texture, cmd.color.A8());
        if (flip == 0) {
          SDL_RenderCopyF(renderer_, texture, from, &dst);
        } else {
          SDL_RenderCopyExF(renderer_, texture, from, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        continue;
      }
      const SDL_Color color = ToSdl(cmd.color);
      // Turned or skewed quads become two triangles along the diagonal from corner 0 to corner 2,
      // with v flipped for SDL's top-down textures.
      const float u0 = cmd.uv.XMin(), u1 = cmd.uv.XMax(), v0 = 1.0f - cmd.uv.YMin(), v1 = 1.0f - cmd.uv.YMax();
      const SDL_Vertex q[4] = {{{c[0].x, h - c[0].y}, color, {u0, v0}},
                               {{c[1].x, h - c[1].y}, color, {u1, v0}},
                               {{c[2].x, h - c[2].y}, color, {u1, v1}},
                               {{c[3].x, h - c[3].y}, color, {u0, v1}}};
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer_, texture, q, 4, indices, 6);
      continue;
    }
    // The buffer is reused from command to command. No index list is passed below, so each three
    // vertices in a row make one triangle.
    vertices.clear();
    for (uint32_t i = cmd.firstVertex; i < cmd.firstVertex + cmd.vertexCount; ++i) {
      const DrawVertex& v = all[i];
      vertices.push_back({{v.position.x, h - v.position.y}, ToSdl(v.color), {v.uv.x, 1.0f - v.uv.y}});
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  Present();
  // At every 120th frame, textures whose owner is gone are dropped, as are copies unused for 120
  // frames: at frame 240 one last used at 120 goes and one at 121 stays.
  if (++frames_ % 120 == 0) {
    std::erase_if(uploads_, [](auto& entry) {
      if (!entry.second.owner.expired()) return false;
      SDL_DestroyTexture(entry.second.texture);
      return true;
    });
    std::erase_if(scaled_, [&](auto& entry) {
      if (frames_ - entry.second.lastUsed < 120) return false;
      if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
      return true;
    });
  }
}

// The surface comes first because the renderer draws into it. If either fails, surface_ ends up
// null, which is what Ok, PixelAt and SavePng test. software_ here is the SDL renderer, not the
// base class's private flag.
OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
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
  // Cached textures must go before their renderer, and the base destructor runs only after this
  // body. The surface goes last, as the renderer draws into it.
  Attach(nullptr, 0, 0);
  if (software_) SDL_DestroyRenderer(software_);
  if (surface_) SDL_FreeSurface(surface_);
}

uint32_t* OffscreenRenderer::DirectPixels(int& pitch) {
  if (!surface_) return nullptr;
  pitch = surface_->pitch;
  return static_cast<uint32_t*>(surface_->pixels);
}

// Row 0 in memory is the top, so y = 0 on a picture 600 high reads row 599. Points outside, or a
// missing surface, give Color::Clear().
Color OffscreenRenderer::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) +
                    static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(surface_->pitch);
  uint32_t argb = 0;
  std::memcpy(&argb, row + static_cast<size_t>(x) * 4, 4);
  return Color::FromBytes(static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb),
                          static_cast<uint8_t>(argb >> 24));
}

// `error` is written only on failure, so the return value decides.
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
