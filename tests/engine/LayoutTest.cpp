// Rectangles and layouts: anchors, screen points, layout groups and content-size fitters.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/UiFixture.h"

namespace {

using engine::UiRect;
using engine::Vector2;

// Builds small UI trees from JSON, lets the layout run and compares the resulting rectangles with
// values worked out by hand. Layout is brought up to date in one of two ways: Step runs a whole
// frame, while ForceRebuildLayoutImmediate gives results inside the current one. Several tests
// then change a size, a text or an active flag and measure again, which shows that positions are
// derived afresh and not kept from the first pass. Expected positions are those of a rectangle's
// pivot relative to its parent, with y growing upwards.
class LayoutTest : public skytest::UiFixture {
 protected:
  // An object with a UiRect component has that UiRect as its transform, so the cast finds it
  // there. The path must name an existing object, because the result of Find is dereferenced
  // directly.
  UiRect* Rect(const char* path) { return dynamic_cast<UiRect*>(&GetScene().Find(path)->GetTransform()); }
};

TEST_F(LayoutTest, AnchorsPinAndStretchAgainstTheParent) {
  View(R"({"name": "Panel", "components": [{"type": "UiRect", "sizeDelta": [400, 200]}], "children": [
    {"name": "Corner", "components": [{"type": "UiRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                       "anchoredPosition": [-10, -10], "sizeDelta": [50, 20]}]},
    {"name": "Fill", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                     "sizeDelta": [-20, -20]}]}]})");
  // The panel's pivot is its centre, so its top right corner is at (200, 100). Adding the anchored
  // offset of (-10, -10) gives (190, 90), which is where the child's own top right pivot sits.
  EXPECT_EQ(Rect("Panel/Corner")->LocalPosition(), (engine::Vector3{190, 90, 0}));
  // With stretched anchors sizeDelta is added to the parent's size: 400 - 20 = 380 and 200 - 20 =
  // 180.
  EXPECT_EQ(Rect("Panel/Fill")->Size(), (Vector2{380, 180}));
  // The parent grows: the pinned child follows its corner, the stretched one its size.
  Rect("Panel")->SetSizeDelta({600, 300});
  EXPECT_EQ(Rect("Panel/Corner")->LocalPosition(), (engine::Vector3{290, 140, 0}));
  EXPECT_EQ(Rect("Panel/Fill")->Size(), (Vector2{580, 280}));
  // Moving the local position (a move tween) moves the anchored position with it.
  Rect("Panel/Corner")->SetLocalPosition({250, 100, 0});
  // The anchor is now at (300, 150), half of 600 by 300, so a local position of (250, 100) is
  // (-50, -50) away from it.
  EXPECT_EQ(Rect("Panel/Corner")->AnchoredPosition(), (Vector2{-50, -50}));
  const auto corners = Rect("Panel/Fill")->WorldCorners();
  // Index 0 is the bottom left corner and index 2 the top right one. The 580 by 280 rectangle is
  // centred on the origin, hence 290 and 140 to either side.
  EXPECT_EQ(corners[0], (engine::Vector3{-290, -140, 0}));
  EXPECT_EQ(corners[2], (engine::Vector3{290, 140, 0}));
}

TEST_F(LayoutTest, ScreenPointsTurnIntoLocalAndWorldPointsOrFail) {
  View(R"({"name": "Canvas", "components": [{"type": "UiRect"}, {"type": "Canvas"}], "children": [
    {"name": "Cell", "scale": 2, "components": [{"type": "UiRect", "anchoredPosition": [100, 0], "sizeDelta": [50, 50]}]}]})");
  Step();
  UiRect* cell = Rect("Canvas/Cell");
  // Overlay canvas: world units are screen pixels, the cell's centre at (460, 640).
  auto local = cell->ScreenPointToLocalPoint({470, 650}, nullptr);
  ASSERT_TRUE(local.has_value());
  // The pixel offset from the centre is (10, 10). The cell's scale of 2 is divided out, which
  // leaves (5, 5) in local units.
  EXPECT_EQ(*local, (Vector2{5, 5}));
  // Scaled by 2, the 50 unit cell covers 100 pixels: x 410 to 510 and y 590 to 690. The first
  // point is inside, and the second misses on x by 10.
  EXPECT_TRUE(cell->ContainsScreenPoint({500, 680}, nullptr));
  EXPECT_FALSE(cell->ContainsScreenPoint({520, 640}, nullptr));
  auto world = cell->ScreenPointToWorldPoint({470, 650}, nullptr);
  ASSERT_TRUE(world.has_value());
  EXPECT_EQ(world->XY(), (Vector2{470, 650}));
  // A zero scale flattens the cell to a line, so no unique local point belongs to a screen point.
  // Both conversions report that with an empty optional, and callers have to check before
  // dereferencing.
  cell->SetLocalScale(engine::Vector3{0, 1, 1});
  EXPECT_FALSE(cell->ScreenPointToLocalPoint({470, 650}, nullptr).has_value());
  EXPECT_FALSE(cell->ScreenPointToWorldPoint({470, 650}, nullptr).has_value());
}

TEST_F(LayoutTest, CanvasScalerFitsTheReferenceToTheScreen) {
  struct Case {
    int w, h;
    float match;
    Vector2 size;
  };
  // Match 0 scales by width and match 1 by height, against a reference of 720 by 1280. For 1440 by
  // 1280, width gives a factor of 2 and a canvas of 720 by 640; height gives a factor of 1 and
  // leaves 1440 by 1280.
  for (const Case& c : {Case{720, 1280, 0, {720, 1280}}, Case{1080, 1920, 0, {720, 1280}},
                        Case{1440, 1280, 0, {720, 640}}, Case{1440, 1280, 1, {1440, 1280}}}) {
    SCOPED_TRACE(fmt::format("{}x{} match {}", c.w, c.h, c.match));
    // The canvas of the previous case has the same name, so it must go before Rect("Canvas") can
    // be relied on to reach the new one.
    for (engine::SceneObject* root : GetScene().RootObjects()) GetScene().Destroy(root);
    Eng().GetScreen() = {c.w, c.h};
    View(fmt::format(R"({{"name": "Canvas", "components": [{{"type": "UiRect"}}, {{"type": "Canvas"}},
                         {{"type": "CanvasScaler", "matchWidthOrHeight": {}}}]}})",
                     c.match));
    Step();
    EXPECT_EQ(Rect("Canvas")->Size(), c.size);
  }
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenFromTheTopAndRebuildsAtOnce) {
  View(R"({"name": "List", "components": [{"type": "UiRect", "sizeDelta": [300, 400], "pivot": [0, 1]},
           {"type": "VerticalLayoutGroup", "padding": [10, 10, 20, 0], "spacing": 5,
            "childControlWidth": true, "childForceExpandHeight": false}],
    "children": [
      {"name": "A", "components": [{"type": "UiRect", "sizeDelta": [100, 50]}]},
      {"name": "Hidden", "active": false, "components": [{"type": "UiRect", "sizeDelta": [100, 999]}]},
      {"name": "B", "components": [{"type": "UiRect", "sizeDelta": [100, 30]},
                                   {"type": "LayoutElement", "preferredWidth": 120, "flexibleWidth": 0}]}]})");
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*Rect("List"));
  // The list's rectangle spans x 0..300, y -400..0 in its own space.
  UiRect* a = Rect("List/A");
  UiRect* b = Rect("List/B");
  // The padding takes 10 on the left and 10 on the right, so the controlled width is 300 - 20 =
  // 280. Height is not controlled and stays at the authored 50.
  EXPECT_EQ(a->Size(), (Vector2{280, 50}));
  // The top padding is 20 and half of A is 25, so its centre lies at -45. Across, it is 10 + 140 =
  // 150.
  EXPECT_EQ(a->LocalPosition().XY(), (Vector2{150, -45}));
  // B follows A and one gap: -20 - 50 - 5 - 15 = -90. The inactive child adds neither its 999 nor
  // a gap. An x of 150 is the middle of the padded area; a 120 wide box at its left edge would be
  // at 70.
  EXPECT_EQ(b->LocalPosition().XY(), (Vector2{150, -90}));
  // Showing a child and rebuilding moves the ones after it.
  GetScene().Find("List/Hidden")->SetActive(true);
  // Index 0 puts the shown child ahead of A, so A has to make room for its 999 units and one more
  // gap.
  GetScene().Find("List/Hidden")->GetTransform().SetSiblingIndex(0);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*Rect("List"));
  EXPECT_EQ(a->LocalPosition().y, -20 - 999 - 5 - 25);
}

TEST_F(LayoutTest, HorizontalGroupCentresAndExpandsChildren) {
  View(R"({"name": "Row", "components": [{"type": "UiRect", "sizeDelta": [500, 100]},
           {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter",
            "childForceExpandWidth": false, "childForceExpandHeight": false}],
    "children": [
      {"name": "A", "components": [{"type": "UiRect", "sizeDelta": [100, 40]}]},
      {"name": "B", "components": [{"type": "UiRect", "sizeDelta": [100, 40]}]}]})");
  Step();
  // 220 units of buttons centred in 500: from 140 to 360, i.e. -110..110 about the centre.
  EXPECT_EQ(Rect("Row/A")->LocalPosition().XY(), (Vector2{-60, 0}));
  // B starts 120 units after A, its width plus the gap, so the two centres mirror each other at
  // -60 and 60.
  EXPECT_EQ(Rect("Row/B")->LocalPosition().XY(), (Vector2{60, 0}));
  // Hiding one re-centres the other on the next frame.
  GetScene().Find("Row/B")->SetActive(false);
  Step();
  // A hidden child takes its spacing with it; a gap still counted would leave A off centre by 10.
  EXPECT_EQ(Rect("Row/A")->LocalPosition().XY(), (Vector2{0, 0}));
}

TEST_F(LayoutTest, ContentSizeFitterSizesToItsTextAndItsGroup) {
  View(R"({"name": "Box", "components": [{"type": "UiRect", "sizeDelta": [10, 10]},
           {"type": "VerticalLayoutGroup", "padding": 10, "childControlWidth": true, "childControlHeight": true,
            "childForceExpandWidth": false, "childForceExpandHeight": false},
           {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"}],
    "children": [{"name": "Label", "components": [{"type": "UiRect"},
                  {"type": "Text", "text": "领取奖励", "fontSize": 30}]}]})");
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*Rect("Box"));
  auto* text = GetScene().Find("Box/Label")->GetComponent<engine::Text>();
  // The expected sizes are built from the measured width, since the exact glyph advances depend on
  // the font.
  const float w = text->PreferredWidth();
  EXPECT_GT(w, 100.0f);  // four characters of 30 pixels
  EXPECT_NEAR(Rect("Box/Label")->Size().x, w, 0.01f);
  // The single padding value applies to all four sides, so 10 + 10 is added on each axis. The
  // authored 10 by 10 size is overwritten by the fitter.
  EXPECT_NEAR(Rect("Box")->Size().x, w + 20, 0.01f);
  EXPECT_NEAR(Rect("Box")->Size().y, text->PreferredHeight() + 20, 0.01f);
  text->SetText("领取");
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*Rect("Box"));
  // Here w is still the width of the four character text. Two characters of about 30 pixels plus
  // 20 of padding come to roughly 80, clearly below it.
  EXPECT_LT(Rect("Box")->Size().x, w);
}

TEST_F(LayoutTest, TextWrapsChineseAtItsWidthAndKeepsWordsTogether) {
  View(R"({"name": "Label", "components": [{"type": "UiRect", "sizeDelta": [100, 300]},
           {"type": "Text", "text": "一二三四五六七八九十", "fontSize": 20}]})");
  auto* text = GetScene().Find("Label")->GetComponent<engine::Text>();
  const auto& lines = text->Layout().Lines();
  // At 20 pixels per character, 100 units hold five, so ten characters fill two lines. Chinese
  // text has no spaces, so the break has to come between characters.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].runs[0].text, "一二三四五");
  text->SetText("red <color=\"#ffdc45\">gold</color> coins");
  ASSERT_FALSE(text->Layout().Lines().empty());
  // A line is stored as runs that change with the colour, so they are joined before searching for
  // a word.
  std::string first;
  for (const auto& run : text->Layout().Lines()[0].runs) first += run.text;
  // The two searches agree when the line holds the whole word and also when it holds none of it,
  // as both then return npos. They differ if the line ends after "gol".
  EXPECT_EQ(first.find("gol"), first.find("gold"));  // a word is not cut
  bool goldColoured = false;
  for (const auto& line : text->Layout().Lines()) {
    for (const auto& run : line.runs) {
      // The flag starts out false, so the check also fails if no run contains the whole word.
      if (run.text.find("gold") != std::string::npos) goldColoured = run.color == engine::Color::FromHex("#ffdc45");
    }
  }
  EXPECT_TRUE(goldColoured);
}

}  // namespace
