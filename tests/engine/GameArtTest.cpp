// Game pictures: every sprite of the art catalogue (resources/ART.md) exists, loads through SDL2_image's
// built-in loader at its catalogued size, draws something inside its canvas as its slicing promises, and
// is written in the subset that loader understands; no picture lies in the art folders uncatalogued.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "tests/support/SvgPicture.h"

namespace {

// One row of the catalogue.
struct Entry {
  std::string path;
  int w = 0, h = 0;
  std::string slicing;
};

// RGBA pixels of a rendered picture.
using Pixels = skytest::SvgPicture;

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  const size_t b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Table rows of ART.md look like: | `Background/bg_battle` | 720x1280 | centre | full-bleed | purpose |
std::vector<Entry> ParseCatalogue(const std::string& text) {
  std::vector<Entry> entries;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("| `", 0) != 0) continue;
    std::vector<std::string> cells;
    size_t at = 1;
    for (size_t bar = line.find('|', at); bar != std::string::npos; bar = line.find('|', at)) {
      cells.push_back(Trim(line.substr(at, bar - at)));
      at = bar + 1;
    }
    if (cells.size() < 5) continue;
    Entry e;
    e.path = cells[0].substr(1, cells[0].size() - 2);
    const size_t x = cells[1].find('x');
    if (x != std::string::npos) {
      e.w = std::atoi(cells[1].substr(0, x).c_str());
      e.h = std::atoi(cells[1].substr(x + 1).c_str());
    }
    e.slicing = cells[3];
    entries.push_back(e);
  }
  return entries;
}

// Border widths after the slicing's name ("9-slice 40,32,40,36" gives {40, 32, 40, 36}).
std::vector<int> Borders(const std::string& slicing) {
  std::vector<int> out;
  std::istringstream in(slicing.substr(slicing.find(' ') + 1));
  std::string part;
  while (std::getline(in, part, ',')) out.push_back(std::atoi(part.c_str()));
  return out;
}

std::optional<Pixels> Render(const std::vector<uint8_t>& svg, int w = 0, int h = 0) {
  return Pixels::Render(svg, w, h);
}

int SolidPixels(const Pixels& p) {
  int n = 0;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) n += p.Alpha(x, y) >= 128;
  return n;
}

bool SamePixel(const uint8_t* a, const uint8_t* b, int tolerance) {
  for (int c = 0; c < 4; ++c) {
    if (std::abs(a[c] - b[c]) > tolerance) return false;
  }
  return true;
}

// Rows y0..y1-1 all equal row y0 (columns likewise with `columns`); answers the first one that differs.
std::optional<int> FirstUnlike(const Pixels& p, int from, int to, bool columns) {
  constexpr int kTolerance = 3;
  for (int i = from + 1; i < to; ++i) {
    const int across = columns ? p.h : p.w;
    for (int j = 0; j < across; ++j) {
      const uint8_t* a = columns ? p.At(from, j) : p.At(j, from);
      const uint8_t* b = columns ? p.At(i, j) : p.At(j, i);
      if (!SamePixel(a, b, kTolerance)) return i;
    }
  }
  return std::nullopt;
}

int MaxEdgeAlpha(const Pixels& p) {
  int most = 0;
  for (int x = 0; x < p.w; ++x) most = std::max({most, int{p.Alpha(x, 0)}, int{p.Alpha(x, p.h - 1)}});
  for (int y = 0; y < p.h; ++y) most = std::max({most, int{p.Alpha(0, y)}, int{p.Alpha(p.w - 1, y)}});
  return most;
}

// Share of pixels that differ clearly (by more than 48 in some channel) between two same-size pictures.
double Unlikeness(const Pixels& a, const Pixels& b) {
  int differ = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    differ += !SamePixel(&a.rgba[i], &b.rgba[i], 48);
  }
  return static_cast<double>(differ) / (a.w * a.h);
}

class GameArtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto text = engine::Resources().LoadText("ART.md", {});
    ASSERT_TRUE(text.has_value());
    entries_ = ParseCatalogue(*text);
    for (const Entry& e : entries_) {
      files_[e.path] = engine::Resources().LoadBytes(e.path, {".svg"}).value_or(std::vector<uint8_t>{});
    }
  }

  static std::vector<Entry> entries_;
  static std::map<std::string, std::vector<uint8_t>> files_;
};

std::vector<Entry> GameArtTest::entries_;
std::map<std::string, std::vector<uint8_t>> GameArtTest::files_;

TEST_F(GameArtTest, CatalogueAndArtFoldersAgree) {
  ASSERT_GT(entries_.size(), 100u);
  std::set<std::string> listed;
  for (const Entry& e : entries_) {
    EXPECT_TRUE(listed.insert(e.path).second) << e.path << " is listed twice";
    EXPECT_FALSE(files_[e.path].empty()) << e.path << " has no file";
    EXPECT_GT(e.w, 0) << e.path;
    EXPECT_GT(e.h, 0) << e.path;
  }
  // Names the game's code asks for by name must be there.
  for (const char* name :
       {"Background/img_place_add_UI_TEX", "Background/img_place_bg_UI_TEX", "Background/img_platform_UI_TEX",
        "Background/img_platform_bg_UI_TEX", "Background/img_stone_1_UI_TEX", "Background/img_stone_2_UI_TEX",
        "Background/img_stone_3_UI_TEX", "Background/img_stone_4_UI_TEX", "Background/img_hongbao_prosses_point_ui_tex",
        "Background/img_hongbao_prosses_point_active_ui_tex", "Altas/img_default_user_pic_ui_tex",
        "Sprites/img_loading_UI_TEX", "icon/img_diamond_UI_TEX"}) {
    EXPECT_TRUE(listed.count(name)) << name;
  }

  // Every picture in the art folders is in the catalogue (the ships have their own test).
  const std::filesystem::path root = engine::Resources().Root();
  for (const char* folder : {"Background", "Altas", "Sprites", "icon", "UI"}) {
    if (!std::filesystem::exists(root / folder)) continue;
    for (const auto& f : std::filesystem::recursive_directory_iterator(root / folder)) {
      if (f.path().extension() != ".svg") continue;
      std::string rel = std::filesystem::relative(f.path(), root).replace_extension().generic_string();
      if (rel.rfind("Altas/Ships/", 0) == 0) continue;
      EXPECT_TRUE(listed.count(rel)) << rel << " is not in ART.md";
    }
  }
}

TEST_F(GameArtTest, EveryPictureDrawsAtItsSizeAsItsSlicingPromises) {
  for (const Entry& e : entries_) {
    SCOPED_TRACE(e.path + " (" + e.slicing + ")");
    const auto& file = files_[e.path];
    ASSERT_FALSE(file.empty());
    auto pic = Render(file);
    ASSERT_TRUE(pic.has_value()) << IMG_GetError();
    ASSERT_EQ(pic->w, e.w);
    ASSERT_EQ(pic->h, e.h);
    const int solid = SolidPixels(*pic);
    EXPECT_GT(solid, pic->w * pic->h / 50) << "hardly anything visible";

    const std::string kind = e.slicing.substr(0, e.slicing.find(' '));
    if (kind == "full-bleed") {
      EXPECT_EQ(solid, pic->w * pic->h) << "a full-bleed picture has no holes";
    } else if (kind == "bleed-bottom") {
      for (int x = 0; x < pic->w; ++x) EXPECT_EQ(pic->Alpha(x, 0), 0) << "top edge at x " << x;
      EXPECT_EQ(pic->Alpha(pic->w / 2, pic->h - 1), 255);
      EXPECT_GT(pic->Alpha(0, pic->h - 1), 0);
      EXPECT_GT(pic->Alpha(pic->w - 1, pic->h - 1), 0);
    } else if (kind == "tile-y") {
      EXPECT_EQ(FirstUnlike(*pic, 0, pic->h, false), std::nullopt) << "rows differ";
    } else {
      // Plain and sliced pictures keep a clear margin: nothing is cut off by the canvas.
      EXPECT_LE(MaxEdgeAlpha(*pic), 8);
    }

    if (kind == "9-slice") {
      const auto b = Borders(e.slicing);
      ASSERT_EQ(b.size(), 4u);
      ASSERT_LT(b[0] + b[2], e.w);
      ASSERT_LT(b[1] + b[3], e.h);
      EXPECT_EQ(FirstUnlike(*pic, b[1], e.h - b[3], false), std::nullopt) << "middle rows differ";
      EXPECT_EQ(FirstUnlike(*pic, b[0], e.w - b[2], true), std::nullopt) << "middle columns differ";
    } else if (kind == "3-slice-x") {
      const auto b = Borders(e.slicing);
      ASSERT_EQ(b.size(), 2u);
      ASSERT_LT(b[0] + b[1], e.w);
      EXPECT_EQ(FirstUnlike(*pic, b[0], e.w - b[1], true), std::nullopt) << "middle columns differ";
    } else {
      EXPECT_TRUE(kind == "-" || kind == "full-bleed" || kind == "bleed-bottom" || kind == "tile-y")
          << "unknown slicing";
    }
  }
}

// Monsters must be told apart at a glance, and bosses must loom over them.
TEST_F(GameArtTest, MonstersLookDistinctAndBossesAreBigger) {
  constexpr int kSide = 96;
  std::vector<std::pair<std::string, Pixels>> normal, bosses;
  int biggestNormal = 0, smallestBoss = 1 << 30;
  for (const Entry& e : entries_) {
    if (e.path.rfind("Altas/Monsters/", 0) != 0) continue;
    auto scaled = Render(files_[e.path], kSide, kSide);
    auto native = Render(files_[e.path]);
    ASSERT_TRUE(scaled && native) << e.path;
    const bool boss = e.path.find("boss_") != std::string::npos;
    (boss ? bosses : normal).emplace_back(e.path, *scaled);
    if (boss) {
      smallestBoss = std::min(smallestBoss, SolidPixels(*native));
    } else {
      biggestNormal = std::max(biggestNormal, SolidPixels(*native));
    }
  }
  ASSERT_GE(normal.size(), 8u);
  ASSERT_GE(bosses.size(), 4u);
  EXPECT_GT(smallestBoss, biggestNormal * 3);
  for (const auto* group : {&normal, &bosses}) {
    for (size_t a = 0; a < group->size(); ++a) {
      for (size_t b = a + 1; b < group->size(); ++b) {
        EXPECT_GT(Unlikeness((*group)[a].second, (*group)[b].second), 0.2)
            << (*group)[a].first << " vs " << (*group)[b].first;
      }
    }
  }
}

// The loader silently drops what it does not know (and a gradient defined after its first use), so a
// picture using it would just look wrong; keep the files inside what it draws.
TEST_F(GameArtTest, FilesUseOnlyWhatTheBuiltInLoaderDraws) {
  const std::array<const char*, 9> banned = {"<text",  "<use",   "<clipPath", "<mask",   "<filter",
                                             "<image", "<style", "href",      "<pattern"};
  constexpr size_t kMaxBytes = 48 * 1024;
  for (const Entry& e : entries_) {
    SCOPED_TRACE(e.path);
    const std::string text(files_[e.path].begin(), files_[e.path].end());
    ASSERT_FALSE(text.empty());
    EXPECT_LE(text.size(), kMaxBytes);
    EXPECT_EQ(text.rfind("<svg ", 0), 0u);
    for (const char* word : banned) EXPECT_EQ(text.find(word), std::string::npos) << word;
    for (size_t at = text.find("url(#"); at != std::string::npos; at = text.find("url(#", at + 1)) {
      const size_t end = text.find(')', at);
      ASSERT_NE(end, std::string::npos);
      const std::string id = text.substr(at + 5, end - at - 5);
      EXPECT_LT(text.find("id=\"" + id + "\""), at) << "gradient " << id << " must be defined before its use";
    }
  }
}

}  // namespace
