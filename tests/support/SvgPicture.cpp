/*
 * Rasterizes SVG bytes through an SDL surface and copies the pixels into a tightly packed buffer
 * that no longer depends on SDL.
 */
#include "tests/support/SvgPicture.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <memory>

namespace skytest {

namespace {
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;
}  // namespace

std::optional<SvgPicture> SvgPicture::Render(const std::vector<uint8_t>& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return std::nullopt;
  Surface raw(w == 0 ? IMG_LoadSVG_RW(rw) : IMG_LoadSizedSVG_RW(rw, w, h));
  // Closed before the null check, so a failed load does not leak the stream.
  SDL_RWclose(rw);
  if (!raw) return std::nullopt;
  // RGBA32 means R, G, B, A in memory on either endianness, which puts alpha at byte 3.
  Surface s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!s) return std::nullopt;
  SvgPicture p;
  p.w = s->w;
  p.h = s->h;
  p.rgba.resize(static_cast<size_t>(p.w) * p.h * 4);
  SDL_LockSurface(s.get());
  for (int y = 0; y < p.h; ++y) {
    // Rows may be padded: with w 3 and pitch 16, row 1 is read from byte 16 but stored at 12.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    std::copy(row, row + static_cast<ptrdiff_t>(p.w) * 4, p.rgba.begin() + static_cast<ptrdiff_t>(y) * p.w * 4);
  }
  SDL_UnlockSurface(s.get());
  return p;
}

}  // namespace skytest
