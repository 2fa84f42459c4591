// Offscreen drawing of small views: coverage, order, masks, group alpha, text, pictures and placeholders.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "tests/engine/UiFixture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Color;
using skytest::Near;

// Draws small views offscreen and reads single pixels back to check them. Canvas and Box build the
// view as JSON text, View or InstantiateJson puts it into the scene, Step draws it and Pixel reads
// the picture, so a Step must come between a change and the pixel that should show it. Coordinates
// count from the lower-left corner of a 720 by 1280 screen. Near compares colours with a
// tolerance, which some tests widen to 8.
const Color kRed = Color::FromBytes(255, 0, 0);
const Color kBlue = Color::FromBytes(0, 0, 255);
const Color kBlack = Color::Black();

class RenderTest : public skytest::UiFixture {};

// A full-screen overlay canvas with the given children (nodes as JSON text).
std::string Canvas(const std::string& children, const std::string& extra = "") {
  // The extra text lands inside the Canvas component right after its type, so it has to start with
  // a comma, as in `, "sortingOrder": 5`.
  return R"({"name": "Canvas", "components": [{"type": "UiRect"}, {"type": "Canvas")" + extra +
         R"(}, {"type": "CanvasScaler"}], "children": [)" + children + "]}";
}

// Anchors and pivot are all at the lower-left, so x and y are the distance from the parent's
// lower-left corner. The text in `more` goes inside the Image component and needs a leading comma;
// `children` holds nodes already joined by commas. Doubled braces are how fmt writes a single one.
std::string Box(const char* name, float x, float y, float w, float h, const char* color, const std::string& more = "",
                const std::string& children = "") {
  return fmt::format(
      R"({{"name": "{}", "components": [{{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "anchoredPosition": [{}, {}], "sizeDelta": [{}, {}]}}, {{"type": "Image", "color": "{}"{}}}],
           "children": [{}]}})",
      name, x, y, w, h, color, more, children);
}

TEST_F(RenderTest, ColouredImageCoversItsRectAndNothingElse) {
  View(Canvas(Box("Red", 100, 200, 50, 40, "#ff0000")));
  Step();
  // The box starts at (100, 200) and is 50 by 40, so its last covered pixel is (149, 239).
  EXPECT_TRUE(Near(Pixel(100, 200), kRed));
  EXPECT_TRUE(Near(Pixel(149, 239), kRed));
  EXPECT_TRUE(Near(Pixel(125, 220), kRed));
  // One point just past each side: left, right, below and above. An edge that is off by one pixel
  // fails here.
  for (auto [x, y] : {std::pair{99, 220}, {150, 220}, {125, 199}, {125, 240}}) {
    EXPECT_TRUE(Near(Pixel(x, y), kBlack)) << x << "," << y;
  }
}

TEST_F(RenderTest, DrawOrderFollowsSortingLayerOrderAndHierarchy) {
  // In every case two boxes cover the same square, so the colour at its middle tells which was
  // drawn last.
  struct Case {
    const char* what;
    std::string view;
    Color expected;
  };
  const std::vector<Case> cases = {
      {"later sibling on top", Canvas(Box("A", 0, 0, 100, 100, "#ff0000") + "," + Box("B", 0, 0, 100, 100, "#0000ff")),
       kBlue},
      {"child on top of its parent",
       Canvas(Box("A", 0, 0, 100, 100, "#ff0000", "", Box("B", 0, 0, 100, 100, "#0000ff"))), kBlue},
      {"higher sorting order on top, whatever the scene order",
       "[" + Canvas(Box("A", 0, 0, 100, 100, "#ff0000"), R"(, "sortingOrder": 5)") + "," +
           Canvas(Box("B", 0, 0, 100, 100, "#0000ff"), R"(, "sortingOrder": 2)") + "]",
       kRed},
      {"higher sorting layer beats a higher order",
       "[" + Canvas(Box("A", 0, 0, 100, 100, "#ff0000"), R"(, "sortingLayer": "Dialog", "sortingOrder": 0)") + "," +
           Canvas(Box("B", 0, 0, 100, 100, "#0000ff"), R"(, "sortingLayer": "UI", "sortingOrder": 50)") + "]",
       kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case's objects must go first, or their boxes would still take part in the
    // drawing order.
    for (engine::SceneObject* root : GetScene().RootObjects()) GetScene().Destroy(root);
    const engine::Json doc = engine::Json::parse(c.view);
    // A case is either one canvas or an array of two; a single one is wrapped in an array so that
    // the same loop builds both.
    for (const engine::Json& node : doc.is_array() ? doc : engine::Json::array({doc})) {
      ASSERT_NE(GetScene().InstantiateJson(node, "Prefabs/Test"), nullptr) << log_.Text();
    }
    Step();
    EXPECT_TRUE(Near(Pixel(50, 50), c.expected));
  }
}

TEST_F(RenderTest, MaskClipsItsChildrenToItsRect) {
  // The child starts 100 below and left of the mask's corner and is 300 wide, so unclipped it
  // would cover 0 to 300 on both axes and turn all three probed pixels red.
  View(Canvas(Box("Mask", 100, 100, 50, 50, "#0000ff", "", Box("Big", -100, -100, 300, 300, "#ff0000"))));
  engine::SceneObject* mask = GetScene().Find("Canvas/Mask");
  // The mask is added by code after the view is built, so the drawing must take account of
  // components that were not in the JSON.
  mask->AddComponent<engine::RectMask>();
  Step();
  EXPECT_TRUE(Near(Pixel(120, 120), kRed));
  EXPECT_TRUE(Near(Pixel(90, 120), kBlack));
  EXPECT_TRUE(Near(Pixel(160, 160), kBlack));
}

TEST_F(RenderTest, GroupAlphaMultipliesItsGraphics) {
  // Box already writes a color, and the extra text adds a second one to the same object. The later
  // key is the one that counts, giving Front its own alpha of 0x80.
  View(Canvas(
      Box("Back", 0, 0, 100, 100, "#0000ff") +
      R"(,{"name": "Group", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                       {"type": "CanvasGroup", "alpha": 0.5}],
                   "children": [)" +
      Box("Front", 0, 0, 100, 100, "#ff0000", R"(, "color": "#ff000080")") + "]}"));
  Step();
  // Red at 0.5 (group) x 0.5 (its own alpha) over blue.
  const Color p = Pixel(50, 50);
  // The alphas multiply to about 0.25, so red is 255 x 0.25 = 64 and blue 255 x 0.75 = 191. If
  // either alpha were ignored, red would be near 128.
  EXPECT_NEAR(p.R8(), 64, 4);
  EXPECT_NEAR(p.B8(), 191, 4);
}

TEST_F(RenderTest, ChineseTextPutsGlyphPixelsInsideItsRect) {
  View(Canvas(R"({"name": "Label", "components": [
      {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [200, 600], "sizeDelta": [300, 80]},
      {"type": "Text", "text": "金币不足<color=#ff5627>领取</color>", "fontSize": 40, "color": "#ffffff",
       "alignment": "MiddleCenter"}]})"));
  Step();
  ASSERT_EQ(log_.Count(engine::LogLevel::Error), 0) << log_.Text();
  int inside = 0, outside = 0, orange = 0;
  // The scan reaches 50 pixels past the label at the sides and 40 above and below, so glyphs that
  // spill out of the rect are counted as outside.
  for (int y = 560; y < 720; ++y) {
    for (int x = 150; x < 550; ++x) {
      const Color c = Pixel(x, y);
      // Skips the black background and faint glyph edges. White and the tag's orange both have
      // full red, so this one channel finds both.
      if (c.R8() < 100) continue;
      const bool in = x >= 200 && x < 500 && y >= 600 && y < 680;
      (in ? inside : outside)++;
      // Brackets #ff5627, which is 255, 86, 39. White text has too much green and blue to count.
      if (c.R8() > 200 && c.G8() > 60 && c.G8() < 120 && c.B8() < 80) ++orange;
    }
  }
  EXPECT_GT(inside, 400);
  EXPECT_EQ(outside, 0);
  EXPECT_GT(orange, 50);  // the tagged part is drawn in its colour
}

TEST_F(RenderTest, UnchangedTextIsRasterisedOnce) {
  View(Canvas(R"({"name": "Label", "components": [{"type": "UiRect", "sizeDelta": [400, 60]},
      {"type": "Text", "text": "在线奖励", "fontSize": 30}]})"));
  Step();
  auto& assets = engine::Assets::Get();
  // The counter belongs to the shared assets object and may already include other work, so the
  // test compares against this reading, not against a fixed number.
  const uint64_t first = assets.TextRasterizations();
  EXPECT_GT(first, 0u);
  Step(5);
  EXPECT_EQ(assets.TextRasterizations(), first);
  GetScene().Find("Canvas/Label")->GetComponent<engine::Text>()->SetText("离线奖励");
  Step(3);
  // Exactly one more after three steps: the new string is rasterised once and then reused.
  EXPECT_EQ(assets.TextRasterizations(), first + 1);
}

TEST_F(RenderTest, MissingSpriteDrawsAFramedPlaceholderAndLogsOncePerPath) {
  // Two boxes ask for the same missing path and two steps are drawn, four chances to log, yet one
  // line is expected.
  View(Canvas(Box("A", 100, 100, 200, 120, "#ffffff", R"(, "sprite": "Altas/Ships/NoSuchShip")") + "," +
              Box("B", 400, 100, 200, 120, "#ffffff", R"(, "sprite": "Altas/Ships/NoSuchShip")")));
  Step(2);
  EXPECT_EQ(log_.Count("sprite not found: \"Altas/Ships/NoSuchShip\""), 1) << log_.Text();
  // One pixel in from the box's left edge at 100, which is on the frame.
  const Color frame = Pixel(101, 150);
  EXPECT_TRUE(Near(frame, Color::FromBytes(255, 0, 255))) << int(frame.R8()) << " " << int(frame.G8());
  // Well inside the box the fill must differ from the background and also from the image's own
  // white, so that a missing picture cannot pass for a plain white image.
  const Color inner = Pixel(120, 200);
  EXPECT_FALSE(Near(inner, kBlack));
  EXPECT_FALSE(Near(inner, Color::White()));
  // The second box still gets its placeholder although its path was not logged again.
  EXPECT_TRUE(Near(Pixel(401, 150), Color::FromBytes(255, 0, 255)));
}

TEST_F(RenderTest, SvgSpritesLoadAtTheirSizeAndTint) {
  // A plain green square kept with the tests, not with the game's art.
  Eng().GetResources() = engine::Resources(engine::Resources::DefaultRoot().parent_path() / "tests" / "data");
  auto sprite = engine::Assets::Get().LoadSprite("Sprites/test_square");
  ASSERT_NE(sprite, nullptr) << log_.Text();
  EXPECT_EQ(sprite->Size(), (engine::Vector2{64, 64}));
  View(Canvas(Box("Pic", 300, 300, 64, 64, "#ffffff", R"(, "sprite": "Sprites/test_square")") + "," +
              Box("Grey", 400, 300, 64, 64, "#ffffff", R"(, "sprite": "Sprites/test_square", "material": "Grey")")));
  Step();
  // (332, 332) is the middle of the 64 by 64 box at 300. A white tint leaves the picture's green
  // unchanged.
  EXPECT_TRUE(Near(Pixel(332, 332), Color::FromBytes(0, 200, 0), 8));
  // Equal channels show that the Grey material removed the colour; the lower bound on red rules
  // out a box that came out black.
  const Color grey = Pixel(432, 332);
  EXPECT_EQ(grey.R8(), grey.G8());
  EXPECT_EQ(grey.G8(), grey.B8());
  EXPECT_GT(grey.R8(), 60);
}

TEST_F(RenderTest, SkeletonPicturesSwellDuringOneShotAnimationsAndCarryNoLabel) {
  Eng().GetResources() = engine::Resources(engine::Resources::DefaultRoot().parent_path() / "tests" / "data");
  const Color green = Color::FromBytes(0, 200, 0);
  View(Canvas(R"({"name": "Hero", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0],
      "pivot": [0, 0], "anchoredPosition": [300, 300], "sizeDelta": [100, 100]},
      {"type": "SkeletonGraphic", "size": [100, 100], "sprite": "Sprites/test_square", "startingAnimation": "Standby",
       "startingLoop": true, "animations": [{"name": "Standby", "duration": 1}, {"name": "attack", "duration": 1}]}]})"));
  // A step of zero seconds draws the view without moving the animation on.
  Step(1, 0.0f);
  // At rest the picture fills its rect, and the lower middle, where the box's label would go, is all picture.
  EXPECT_TRUE(Near(Pixel(301, 350), green, 8));
  // Four pixels left of the rect: black at rest, green while the picture is swollen, black again
  // at the end.
  EXPECT_TRUE(Near(Pixel(296, 350), kBlack));
  for (int y = 302; y < 320; ++y) {
    for (int x = 320; x < 380; ++x) ASSERT_TRUE(Near(Pixel(x, y), green, 8)) << x << "," << y;
  }
  auto* skeleton = GetScene().Find("Canvas/Hero")->GetComponent<engine::SkeletonGraphic>();
  // The last argument turns looping off. The swelling belongs to such one-shot animations; the
  // looping Standby above leaves the picture at its normal size.
  skeleton->SetAnimation(0, "attack", false);
  Step(2, 0.25f);  // half way: 12% larger about its centre
  // At scale 1.12 the 100 pixel picture is 112 wide and grows 6 on each side, from 294 to 406, so
  // both 296 and 404 are covered.
  EXPECT_NEAR(skeleton->PoseScale(), 1.12f, 1e-4f);
  EXPECT_TRUE(Near(Pixel(296, 350), green, 8));
  EXPECT_TRUE(Near(Pixel(404, 350), green, 8));
  // Three more quarters bring the time to 1.25 seconds, past the animation's duration of 1.
  Step(3, 0.25f);  // done: back to its rect
  EXPECT_FLOAT_EQ(skeleton->PoseScale(), 1.0f);
  EXPECT_TRUE(Near(Pixel(296, 350), kBlack));
}

TEST_F(RenderTest, FilledImagesShowTheirPart) {
  // For each method and origin, one pixel that must be filled and one that must stay empty.
  // Radial90 is probed at opposite corners because half of a quarter turn ends on the box's
  // diagonal, which runs between (110, 190) and (190, 110).
  struct Case {
    const char* method;
    int origin;
    std::pair<int, int> shown, hidden;
  };
  // A 100x100 box at (100, 100), half filled.
  const std::vector<Case> cases = {
      {"Horizontal", 0, {110, 150}, {190, 150}}, {"Horizontal", 1, {190, 150}, {110, 150}},
      {"Vertical", 0, {150, 110}, {150, 190}},   {"Vertical", 1, {150, 190}, {150, 110}},
      {"Radial360", 0, {110, 150}, {190, 150}},  // from the bottom, clockwise: the left half first
      {"Radial90", 0, {110, 190}, {190, 110}},   {"Radial180", 0, {110, 150}, {190, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} origin {}", c.method, c.origin));
    for (engine::SceneObject* root : GetScene().RootObjects()) GetScene().Destroy(root);
    View(Canvas(Box("Bar", 100, 100, 100, 100, "#ff0000",
                    fmt::format(R"(, "imageType": "Filled", "fillMethod": "{}", "fillOrigin": {}, "fillAmount": 0.5)",
                                c.method, c.origin))));
    Step();
    EXPECT_TRUE(Near(Pixel(c.shown.first, c.shown.second), kRed));
    EXPECT_TRUE(Near(Pixel(c.hidden.first, c.hidden.second), kBlack));
  }
}

TEST_F(RenderTest, CameraCanvasAndWorldSpritesShareTheCamerasView) {
  View(R"({"name": "Cam", "position": [1000, 0], "components": [{"type": "Camera", "orthographicSize": 320,
            "backgroundColor": "#000000"}]})");
  engine::SceneObject* canvas = View(Canvas(Box("Red", 0, 0, 100, 100, "#ff0000"), R"(, "camera": null)"));
  // The camera is given as null in the JSON and connected here, once both objects exist.
  canvas->GetComponent<engine::Canvas>()->SetCamera(GetScene().Find("Cam")->GetComponent<engine::Camera>());
  // A world sprite at the camera's centre, 10 units wide: 20 pixels at this zoom, drawn above the canvas.
  engine::SceneObject* ship = GetScene().CreateObject("Ship");
  ship->GetTransform().SetPosition({1000, 0, 0});
  auto* sprite = ship->AddComponent<engine::SpriteRenderer>();
  // 400 bytes are 10 x 10 pixels of four channels, all 255: a white picture, so the blue set next
  // appears unchanged.
  sprite->SetSprite(engine::Sprite::Create(engine::Texture::FromPixels(10, 10, std::vector<uint8_t>(400, 255))));
  sprite->SetColor(kBlue);
  sprite->sortingOrder = 1;
  Step();
  // The canvas still covers the screen in canvas units: its lower-left box is at the screen's corner.
  EXPECT_TRUE(Near(Pixel(50, 50), kRed));
  // The view is 640 units high on 1280 pixels, two pixels a unit. The sprite therefore spans 350
  // to 370 across and 630 to 650 up: (369, 649) is its last corner pixel and x = 372 is already
  // background.
  EXPECT_TRUE(Near(Pixel(360, 640), kBlue));
  EXPECT_TRUE(Near(Pixel(369, 649), kBlue));
  EXPECT_TRUE(Near(Pixel(372, 640), kBlack));
}

TEST_F(RenderTest, ScreenshotIsWrittenAsPng) {
  // The box has the size of the whole screen, so the saved picture is a full red frame.
  View(Canvas(Box("Red", 0, 0, 720, 1280, "#ff0000")));
  Step();
  // A directory of its own: another checkout's tests may be writing a picture at the same time.
  skytest::TempDir dir;
  const auto file = dir.Path() / "screenshot.png";
  std::string error;
  ASSERT_TRUE(renderer_->SavePng(file.string(), error)) << error;
  EXPECT_GT(std::filesystem::file_size(file), 100u);  // throws, and fails, when there is no file
}

}  // namespace
