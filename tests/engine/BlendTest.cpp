// The software target's "over" blend: every alpha against every destination byte, through the
// one-pixel form and the row form (its four-pixel steps and its tail), against a plain rounded division.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Blend.h"

namespace {

uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

// src + dst * (255 - alpha) / 255 per channel, rounded to nearest (x / 255 never falls on a half).
uint32_t Reference(uint32_t src, uint32_t dst) {
  const uint32_t inv = 255 - (src >> 24);
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    out |= (Channel(src, shift) + (Channel(dst, shift) * inv + 127) / 255) << shift;
  }
  return out;
}

uint32_t Pixel(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

// For one source alpha: premultiplied sources (channels at most the alpha) over destinations whose
// four bytes run through all 256 values.
void MakeRow(uint32_t alpha, std::vector<uint32_t>& src, std::vector<uint32_t>& dst) {
  src.clear();
  dst.clear();
  for (uint32_t d = 0; d < 256; ++d) {
    src.push_back(Pixel(alpha, alpha * (d % 3) / 2, alpha * (d % 5) / 4, alpha * (d % 7) / 6));
    dst.push_back(Pixel(d, 255 - d, (d * 7) & 0xFF, (d * 13 + 5) & 0xFF));
  }
}

TEST(BlendTest, EveryAlphaOverEveryDestinationByteMatchesTheRoundedDivision) {
  std::vector<uint32_t> src, dst;
  for (uint32_t alpha = 0; alpha < 256; ++alpha) {
    MakeRow(alpha, src, dst);
    std::vector<uint32_t> row = dst;
    engine::BlendOver(src.data(), row.data(), row.size());
    for (size_t i = 0; i < src.size(); ++i) {
      const uint32_t want = Reference(src[i], dst[i]);
      ASSERT_EQ(engine::BlendPixel(src[i], dst[i]), want) << "alpha " << alpha << ", pixel " << i;
      ASSERT_EQ(row[i], want) << "row form, alpha " << alpha << ", pixel " << i;
    }
  }
}

TEST(BlendTest, RowsOfEveryLengthBlendExactlyTheirPixels) {
  std::vector<uint32_t> src, dst;
  MakeRow(173, src, dst);
  constexpr uint32_t kUntouched = 0xDEADBEEFu;
  for (size_t n = 0; n <= 11; ++n) {
    for (size_t offset = 0; offset < 3; ++offset) {
      std::vector<uint32_t> row(dst.begin(), dst.begin() + static_cast<std::ptrdiff_t>(n + offset + 1));
      row[offset + n] = kUntouched;
      engine::BlendOver(src.data() + offset, row.data() + offset, n);
      for (size_t i = 0; i < offset; ++i) EXPECT_EQ(row[i], dst[i]) << "before the row, n " << n;
      for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(row[offset + i], Reference(src[offset + i], dst[offset + i])) << "n " << n << ", pixel " << i;
      }
      EXPECT_EQ(row[offset + n], kUntouched) << "past the row, n " << n;
    }
  }
}

}  // namespace
