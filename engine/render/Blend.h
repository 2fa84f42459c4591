#pragma once

#include <cstddef>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

// Premultiplied "over" for ARGB8888 pixels: each channel becomes src + dst * (255 - src alpha) / 255,
// the division rounded to nearest as (t + (t >> 8)) >> 8 with t = x + 128, exact for every product
// of two bytes.

// One pixel, two channels at a time.
inline uint32_t BlendPixel(uint32_t src, uint32_t dst) {
  const uint32_t inv = 255 - (src >> 24);
  uint32_t rb = (dst & 0x00FF00FFu) * inv + 0x00800080u;
  uint32_t ag = ((dst >> 8) & 0x00FF00FFu) * inv + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return src + (rb | ag);
}

// `BlendPixel` over a row. With SSE2 four pixels at a time in 16-bit lanes (SSE2 has no 32-bit
// multiply, so the two-channel form would be emulated slowly); the results are the same.
inline void BlendOver(const uint32_t* __restrict in, uint32_t* __restrict out, size_t n) {
  size_t i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi32(255);
  const __m128i half = _mm_set1_epi16(128);
  const auto scale = [&](__m128i channels, __m128i factors) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(channels, factors), half);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    // 255 - alpha in both 16-bit halves of each pixel's lane, then spread over its four channels.
    const __m128i inv32 = _mm_sub_epi32(full, _mm_srli_epi32(src, 24));
    const __m128i inv = _mm_or_si128(inv32, _mm_slli_epi32(inv32, 16));
    const __m128i low = scale(_mm_unpacklo_epi8(dst, zero), _mm_unpacklo_epi32(inv, inv));
    const __m128i high = scale(_mm_unpackhi_epi8(dst, zero), _mm_unpackhi_epi32(inv, inv));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi8(src, _mm_packus_epi16(low, high)));
  }
#endif
  for (; i < n; ++i) out[i] = BlendPixel(in[i], out[i]);
}

}  // namespace engine
