// The gallery view: every widget on one screen, written to gallery.png (in the test's working folder)
// for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Scene.h"
#include "tests/engine/UiFixture.h"

namespace {

class GalleryTest : public skytest::UiFixture {};

TEST_F(GalleryTest, RendersEveryWidgetToAPng) {
  ASSERT_NE(GetScene().Instantiate("Prefabs/Gallery"), nullptr) << log_.Text();
  Step(20);
  // The only error is the placeholder's missing picture.
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1) << log_.Text();
  EXPECT_EQ(log_.Count("sprite not found: \"Altas/Ships/Ship99999\""), 1);
  const auto file = std::filesystem::current_path() / "gallery.png";
  std::string error;
  ASSERT_TRUE(renderer_->SavePng(file.string(), error)) << error;
  RecordProperty("picture", file.string());
  // Many distinct colours: the widgets drew (a blank or single-colour screen would not pass).
  std::set<uint32_t> colours;
  for (int y = 0; y < 1280; y += 7) {
    for (int x = 0; x < 720; x += 7) {
      const engine::Color c = Pixel(x, y);
      colours.insert((uint32_t{c.R8()} << 16) | (uint32_t{c.G8()} << 8) | c.B8());
    }
  }
  EXPECT_GT(colours.size(), 200u);
}

}  // namespace
