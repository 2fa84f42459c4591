#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace skytest {

// An SVG file drawn by SDL2_image's loader (the one the game uses), as RGBA bytes, row 0 at the top.
struct SvgPicture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;

  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
  uint8_t Alpha(int x, int y) const { return At(x, y)[3]; }

  // Draws `svg` at w x h pixels, or at the file's own size when w is 0; nullopt when it does not load.
  static std::optional<SvgPicture> Render(const std::vector<uint8_t>& svg, int w = 0, int h = 0);
};

}  // namespace skytest
