// Nine-slice images: corners keep their pixels, edges and middle stretch, borders shrink in a small
// rectangle, and the border setting is read from view files.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "tests/engine/UiFixture.h"

namespace {

using engine::Color;
using skytest::Near;

// Draws a sliced image whose nine parts have known colours, then reads single screen pixels to see
// which part landed where. NineColours paints the picture from these constants, Sliced places it
// on a canvas through view JSON, and Step has to run before Pixel is read. The colours must differ
// from each other by more than the tolerance of 8, and none may be black, which the tests take as
// the empty background. The last test draws nothing and checks only how the border setting is
// loaded.
const Color kLowerLeft = Color::FromBytes(255, 0, 0);
const Color kLowerRight = Color::FromBytes(0, 255, 0);
const Color kUpperLeft = Color::FromBytes(0, 0, 255);
const Color kUpperRight = Color::FromBytes(255, 255, 0);
const Color kBottomEdge = Color::FromBytes(255, 0, 255);
const Color kTopEdge = Color::FromBytes(0, 255, 255);
const Color kLeftEdge = Color::FromBytes(128, 64, 0);
const Color kRightEdge = Color::FromBytes(0, 64, 128);
const Color kMiddle = Color::FromBytes(255, 255, 255);

// A 30x30 picture cut in nine 10x10 squares of their own colour (texture rows run from the top).
engine::SpriteRef NineColours() {
  std::vector<uint8_t> rgba(30 * 30 * 4);
  for (int row = 0; row < 30; ++row) {
    for (int x = 0; x < 30; ++x) {
      // Texture rows count down from the top while the grid counts up from the bottom. Row 5 gives
      // band 2 and row 25 gives band 0, so row 5 at x 25 is kUpperRight.
      const int band = 2 - row / 10;  // 0 bottom, 2 top
      const int col = x / 10;
      const Color grid[3][3] = {{kLowerLeft, kBottomEdge, kLowerRight},
                                {kLeftEdge, kMiddle, kRightEdge},
                                {kUpperLeft, kTopEdge, kUpperRight}};
      const Color c = grid[band][col];
      // Four bytes a pixel: row 1, x 2 starts at byte (30 + 2) * 4 = 128.
      uint8_t* p = &rgba[static_cast<size_t>((row * 30 + x) * 4)];
      p[0] = c.R8(), p[1] = c.G8(), p[2] = c.B8(), p[3] = 255;
    }
  }
  return engine::Sprite::Create(engine::Texture::FromPixels(30, 30, std::move(rgba)));
}

class SlicedImageTest : public skytest::UiFixture {
 protected:
  // A sliced image at (x, y) of w x h screen pixels on an overlay canvas, border 10 all round.
  engine::Image* Sliced(float x, float y, float w, float h, const std::string& border = "[10, 10, 10, 10]") {
    // Doubled braces are fmt's escape for JSON braces; the single pairs take x, y, w, h and border
    // in that order. With anchors and pivot at (0, 0), the position is the panel's lower left
    // corner and sizeDelta its whole size.
    engine::SceneObject* root = View(fmt::format(
        R"({{"name": "Canvas", "components": [{{"type": "UiRect"}}, {{"type": "Canvas"}}, {{"type": "CanvasScaler"}}],
            "children": [{{"name": "Panel", "components": [
              {{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                "anchoredPosition": [{}, {}], "sizeDelta": [{}, {}]}},
              {{"type": "Image", "imageType": "Sliced", "border": {}}}]}}]}})",
        x, y, w, h, border));
    // The tests assert on this null, so a view that fails to load stops them before any pixel is
    // read.
    if (!root) return nullptr;
    auto* image = Child(root, "Panel")->GetComponent<engine::Image>();
    // The picture exists only in memory, so the JSON names no sprite and it is set here.
    image->SetSprite(NineColours());
    return image;
  }
};

TEST_F(SlicedImageTest, CornersKeepTheirSizeWhileEdgesAndMiddleStretch) {
  ASSERT_NE(Sliced(100, 100, 200, 100), nullptr);
  Step();
  struct Probe {
    int x, y;
    Color expected;
    const char* where;
  };
  // The rectangle covers pixels 100..299 across and 100..199 up. Borders of 10 leave 110..289 and
  // 110..189 for the middle, and pairs such as 109/110 and 289/290 catch a slice edge that is off
  // by one pixel.
  const Probe probes[] = {
      {100, 100, kLowerLeft, "lower left corner, first pixel"},
      {109, 109, kLowerLeft, "lower left corner, last pixel"},
      {110, 100, kBottomEdge, "bottom edge starts right after the corner"},
      {200, 104, kBottomEdge, "bottom edge stretched"},
      {289, 100, kBottomEdge, "bottom edge ends before the corner"},
      {290, 100, kLowerRight, "lower right corner"},
      {299, 109, kLowerRight, "lower right corner, last pixel"},
      {100, 190, kUpperLeft, "upper left corner"},
      {299, 199, kUpperRight, "upper right corner"},
      {200, 195, kTopEdge, "top edge"},
      {105, 150, kLeftEdge, "left edge stretched up"},
      {295, 150, kRightEdge, "right edge"},
      {200, 150, kMiddle, "middle stretched both ways"},
      {110, 110, kMiddle, "middle starts inside the corners"},
      {99, 150, Color::Black(), "nothing left of the rectangle"},
      {300, 150, Color::Black(), "nothing right of the rectangle"},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(Near(Pixel(p.x, p.y), p.expected, 8)) << p.where << " at " << p.x << "," << p.y;
  }
}

TEST_F(SlicedImageTest, SlicesMeetWithoutGapsAtFractionalPositions) {
  // Every slice edge falls between pixels; the rectangle must still be covered row by row.
  ASSERT_NE(Sliced(100.4f, 100.6f, 150.3f, 80.7f), nullptr);
  Step();
  // The rectangle spans 100.4 to 250.7, so pixels 101..249 lie wholly inside it. The inner edges
  // fall at 110.4 and 240.7, where a gap would let the black background through.
  for (int x = 101; x < 250; ++x) {
    EXPECT_FALSE(Near(Pixel(x, 140), Color::Black())) << "gap in the middle row at x " << x;
  }
  // Upwards it spans 100.6 to 181.3, with inner edges at 110.6 and 171.3.
  for (int y = 101; y < 181; ++y) {
    EXPECT_FALSE(Near(Pixel(175, y), Color::Black())) << "gap in the middle column at y " << y;
  }
}

TEST_F(SlicedImageTest, BordersShrinkInProportionInASmallRectangle) {
  ASSERT_NE(Sliced(100, 100, 12, 12), nullptr);
  Step();
  // Each corner gets half of the 12 pixels; no edge or middle is left.
  EXPECT_TRUE(Near(Pixel(100, 100), kLowerLeft, 8));
  // Two borders of 10 need 20 pixels but have 12, so they scale by 0.6 to 6 each. Pixel 105 is the
  // last of the left corner and 106 the first of the right one.
  EXPECT_TRUE(Near(Pixel(105, 105), kLowerLeft, 8));
  EXPECT_TRUE(Near(Pixel(106, 100), kLowerRight, 8));
  EXPECT_TRUE(Near(Pixel(100, 106), kUpperLeft, 8));
  EXPECT_TRUE(Near(Pixel(111, 111), kUpperRight, 8));
}

TEST_F(SlicedImageTest, AThreeSliceStripStretchesOnlyItsMiddle) {
  // The order is left, top, right, bottom, so only the side borders remain. The 30 texture rows
  // fall one to one on the 30 pixels of height, which is why one column shows its lower, middle
  // and upper colours in turn.
  ASSERT_NE(Sliced(100, 100, 200, 30, "[10, 0, 10, 0]"), nullptr);
  Step();
  // Without top and bottom borders the columns stretch over the whole height.
  EXPECT_TRUE(Near(Pixel(105, 101), kLowerLeft, 8));
  EXPECT_TRUE(Near(Pixel(105, 128), kUpperLeft, 8));
  EXPECT_TRUE(Near(Pixel(200, 115), kMiddle, 8));
  EXPECT_TRUE(Near(Pixel(295, 115), kRightEdge, 8));
}

TEST_F(SlicedImageTest, BorderSettingIsReadAndCheckedFromTheViewFile) {
  struct Case {
    const char* border;
    bool loads;
  };
  // The accepted border has four different numbers, so two swapped sides would show. The others
  // are rejected for a missing entry, a negative one and a string in place of a list.
  const Case cases[] = {
      {"[36, 30, 32, 8]", true},
      {"[10, 10, 10]", false},
      {"[10, -1, 10, 10]", false},
      {"\"10\"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.border);
    // The border goes in as raw JSON, and each case parses, so a null root comes from loading the
    // view and not from the parser.
    const std::string json = fmt::format(
        R"({{"name": "Panel", "components": [{{"type": "UiRect"}}, {{"type": "Image", "sprite": "UI/tab_on",
            "imageType": "Sliced", "border": {}}}]}})",
        c.border);
    engine::SceneObject* root = GetScene().InstantiateJson(engine::Json::parse(json), "Prefabs/Test");
    EXPECT_EQ(root != nullptr, c.loads) << log_.Text();
    // Rejected cases leave no image to inspect. The numbers below belong to the one accepted case;
    // another accepted case would need its own.
    if (!root) continue;
    const engine::Image::Border& b = root->GetComponent<engine::Image>()->border;
    EXPECT_EQ(b.left, 36);
    EXPECT_EQ(b.top, 30);
    EXPECT_EQ(b.right, 32);
    EXPECT_EQ(b.bottom, 8);
  }
}

}  // namespace
