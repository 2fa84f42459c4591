// Ship pictures: every level's SVG loads through SDL2_image's built-in loader and draws one visible,
// centred, mirror-symmetric ship inside the canvas, different from every other level, growing within
// its tier, and written in the subset that loader understands.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "tests/support/SvgPicture.h"

namespace {

constexpr int kFirstId = 10001;
constexpr int kLevels = 50;
constexpr int kPerTier = 5;
constexpr int kCanvas = 256;
constexpr int kIcon = 64;
constexpr size_t kMaxFileBytes = 16 * 1024;

// RGBA bytes of a picture, row by row.
using Picture = skytest::SvgPicture;

std::string ShipPath(int level) { return "Altas/Ships/Ship" + std::to_string(kFirstId - 1 + level); }

std::optional<std::vector<uint8_t>> LoadFile(int level) {
  return engine::Resources().LoadBytes(ShipPath(level), {".svg"});
}

std::optional<Picture> Render(const std::vector<uint8_t>& svg, int size) { return Picture::Render(svg, size, size); }

// Share of pixels at least half opaque.
double Coverage(const Picture& p) {
  int solid = 0;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) solid += p.Alpha(x, y) >= 128;
  return static_cast<double>(solid) / (p.w * p.h);
}

// Share of pixels that differ clearly (by more than 48 in some channel) between two pictures.
double Difference(const Picture& a, const Picture& b) {
  int differ = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    int most = 0;
    for (size_t c = 0; c < 4; ++c) most = std::max(most, std::abs(a.rgba[i + c] - b.rgba[i + c]));
    differ += most > 48;
  }
  return static_cast<double>(differ) / (a.w * a.h);
}

uint64_t Hash(const Picture& p) {
  uint64_t h = 1469598103934665603ull;
  for (uint8_t byte : p.rgba) h = (h ^ byte) * 1099511628211ull;
  return h;
}

class ShipArtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (int level = 1; level <= kLevels; ++level) {
      auto bytes = LoadFile(level);
      files_[level - 1] = bytes.value_or(std::vector<uint8_t>{});
      if (bytes) icons_[level - 1] = Render(*bytes, kIcon);
    }
  }

  static std::array<std::vector<uint8_t>, kLevels> files_;
  static std::array<std::optional<Picture>, kLevels> icons_;
};

std::array<std::vector<uint8_t>, kLevels> ShipArtTest::files_;
std::array<std::optional<Picture>, kLevels> ShipArtTest::icons_;

TEST_F(ShipArtTest, EveryLevelDrawsOneCentredSymmetricShipInsideTheCanvas) {
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(ShipPath(level));
    const auto& file = files_[level - 1];
    ASSERT_FALSE(file.empty());
    EXPECT_LE(file.size(), kMaxFileBytes);

    auto pic = Render(file, 0);
    ASSERT_TRUE(pic.has_value()) << IMG_GetError();
    ASSERT_EQ(pic->w, kCanvas);
    ASSERT_EQ(pic->h, kCanvas);

    const double coverage = Coverage(*pic);
    EXPECT_GT(coverage, 0.06);
    EXPECT_LT(coverage, 0.80);

    // Nothing touches the edge: the ship was not cut off by the canvas.
    int edge = 0;
    for (int i = 0; i < kCanvas; ++i) {
      for (int d : {0, 1}) {
        edge = std::max({edge, int{pic->Alpha(i, d)}, int{pic->Alpha(i, kCanvas - 1 - d)}, int{pic->Alpha(d, i)},
                         int{pic->Alpha(kCanvas - 1 - d, i)}});
      }
    }
    EXPECT_EQ(edge, 0);

    // The silhouette mirrors about the vertical centre line (lighting may differ between the sides).
    int mismatched = 0, solid = 0;
    for (int y = 0; y < kCanvas; ++y) {
      for (int x = 0; x < kCanvas; ++x) {
        const bool here = pic->Alpha(x, y) >= 128;
        solid += here;
        mismatched += here != (pic->Alpha(kCanvas - 1 - x, y) >= 128);
      }
    }
    EXPECT_LT(mismatched, solid / 50);
  }
}

TEST_F(ShipArtTest, NoTwoLevelsLookAlikeAtIconSize) {
  std::vector<uint64_t> hashes;
  for (int level = 1; level <= kLevels; ++level) {
    ASSERT_TRUE(icons_[level - 1].has_value()) << ShipPath(level);
    EXPECT_EQ(icons_[level - 1]->w, kIcon);
    EXPECT_GT(Coverage(*icons_[level - 1]), 0.05) << ShipPath(level);
    hashes.push_back(Hash(*icons_[level - 1]));
  }
  std::vector<uint64_t> sorted = hashes;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());

  // Beyond differing at all, any two ships differ clearly in a good part of the icon.
  for (int a = 0; a < kLevels; ++a) {
    for (int b = a + 1; b < kLevels; ++b) {
      EXPECT_GT(Difference(*icons_[a], *icons_[b]), 0.04) << ShipPath(a + 1) << " vs " << ShipPath(b + 1);
    }
  }
}

TEST_F(ShipArtTest, ShipsGrowWithinATierAndAcrossTheLevels) {
  std::array<double, kLevels> coverage{};
  for (int i = 0; i < kLevels; ++i) {
    ASSERT_TRUE(icons_[i].has_value()) << ShipPath(i + 1);
    coverage[i] = Coverage(*icons_[i]);
  }
  for (int i = 0; i < kLevels; ++i) {
    if (i % kPerTier != 0) {
      EXPECT_GT(coverage[i], coverage[i - 1]) << ShipPath(i + 1);
    }
  }
  double first = 0, last = 0;
  for (int i = 0; i < kPerTier; ++i) {
    first += coverage[i];
    last += coverage[kLevels - kPerTier + i];
  }
  EXPECT_GT(last, first * 1.5);
}

// The loader silently drops what it does not know (and a gradient defined after its first use), so a
// picture using it would just look wrong; keep the files inside what it draws.
TEST_F(ShipArtTest, FilesUseOnlyWhatTheBuiltInLoaderDraws) {
  const std::array<const char*, 9> banned = {"<text",  "<use",   "<clipPath", "<mask",   "<filter",
                                             "<image", "<style", "href",      "<pattern"};
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(ShipPath(level));
    const std::string text(files_[level - 1].begin(), files_[level - 1].end());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.rfind("<svg ", 0), 0u);
    for (const char* word : banned) EXPECT_EQ(text.find(word), std::string::npos) << word;

    size_t refs = 0;
    for (size_t at = text.find("url(#"); at != std::string::npos; at = text.find("url(#", at + 1)) {
      const size_t end = text.find(')', at);
      ASSERT_NE(end, std::string::npos);
      const std::string id = text.substr(at + 5, end - at - 5);
      const size_t defined = text.find("id=\"" + id + "\"");
      EXPECT_LT(defined, at) << "gradient " << id << " must be defined before its use";
      ++refs;
    }
    EXPECT_GT(refs, 0u);
  }
}

}  // namespace
