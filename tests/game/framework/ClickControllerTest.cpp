// Click series: single, double and triple clicks from taps on an object, with their timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/ui/ClickController.h"
#include "tests/support/MainSceneFixture.h"

namespace {

// Builds a clickable target in the main scene, injects pointer clicks on it at chosen times and
// compares the events told with a list of names and times. Listeners pass through Note() into
// told_, stamped relative to start_, which ClickAt() sets before its first click. A test therefore
// calls ClickAt() first and ExpectTold() after it, and clears told_ between runs.
class ClickControllerTest : public skytest::MainSceneFixture {
 protected:
  ClickControllerTest() {
    Boot();
    engine::SceneObject* target = GetScene().InstantiateJson(
        engine::Json::parse(R"({"name": "Target", "components": [{"type": "UiRect", "sizeDelta": [200, 200]},
            {"type": "Image", "color": "#3366ff"}, {"type": "ClickController"}]})"),
        "Prefabs/TestTarget", &Object("DialogCanvas").GetTransform());
    // Throws because GoogleTest's ASSERT macros cannot be used in a constructor.
    if (!target) throw std::runtime_error(log_.Text());
    clicks_ = target->GetComponent<ClickController>();
    clicks_->onAtLeastOneClick.AddListener([this] { Note("first"); });
    clicks_->onSingleClick.AddListener([this] { Note("single"); });
    clicks_->onDoubleClick.AddListener([this] { Note("double"); });
    clicks_->onTripleClick.AddListener([this] { Note("triple"); });
    Step();
  }

  struct Told {
    std::string what;
    double at;  // seconds after the first click was made
  };
  void Note(const char* what) { told_.push_back({what, engine_->GetTime().TimeSinceStart() - start_}); }
  // Each event as told and when, to a frame.
  void ExpectTold(const std::vector<Told>& expected) {
    // Stops here on a different count, since the loop indexes told_ by the positions of expected.
    ASSERT_EQ(told_.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(told_[i].what, expected[i].what) << i;
      EXPECT_NEAR(told_[i].at, expected[i].at, 0.015) << expected[i].what;
    }
  }
  // Clicks at each of `times` (seconds from now, rising), then waits for the series to end.
  void ClickAt(const std::vector<float>& times, engine::PointerButton button = engine::PointerButton::Left) {
    start_ = engine_->GetTime().TimeSinceStart();
    const engine::Vector2 at = ScreenPointOf(clicks_->GetObject());
    const int pointer = button == engine::PointerButton::Left ? -1 : -2;
    float now = 0;
    for (float t : times) {
      // Steps only the gap since the previous click. Adding 0.5 rounds to the nearest frame: a
      // quotient just under 20 would otherwise be cut to 19 and the click would come a frame
      // early.
      Step(static_cast<int>((t - now) / 0.01f + 0.5f), 0.01f);
      now = t;
      events_->InjectPointerDown(pointer, at, button);
      events_->InjectPointerUp(pointer, at, button);
    }
    // One second is longer than the 0.25 s a series stays open after its last click, so nothing is
    // still pending when the caller checks.
    Step(100, 0.01f);
  }

  ClickController* clicks_ = nullptr;
  std::vector<Told> told_;
  double start_ = 0;
};

// A series closes 0.25 s after its last handled click: one click is told at 0.01 + 0.25 = 0.26,
// two at 0.21 + 0.25 = 0.46. A third click ends it at once, at 0.41, with no wait.
TEST_F(ClickControllerTest, ClicksMakeSeries) {
  struct Case {
    const char* what;
    std::vector<float> times;
    std::vector<Told> told;
  };
  // A click is handled at the next frame's input step, 0.01 s after it is made.
  const std::vector<Case> cases = {
      {"one click", {0.0f}, {{"first", 0.01}, {"single", 0.26}}},
      {"two clicks 0.2 s apart", {0.0f, 0.2f}, {{"first", 0.01}, {"double", 0.46}}},
      {"three clicks in time", {0.0f, 0.2f, 0.4f}, {{"first", 0.01}, {"triple", 0.41}}},
      {"a fourth click starts a new series",
       {0.0f, 0.1f, 0.2f, 0.3f},
       {{"first", 0.01}, {"triple", 0.21}, {"first", 0.31}, {"single", 0.56}}},
      {"two clicks 0.3 s apart", {0.0f, 0.3f}, {{"first", 0.01}, {"single", 0.26}, {"first", 0.31}, {"single", 0.56}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    told_.clear();
    ClickAt(c.times);
    ExpectTold(c.told);
    // The cases share one controller, so a count left over would turn the next case's first click
    // into a second one.
    EXPECT_EQ(clicks_->clickCount, 0);
  }
}

TEST_F(ClickControllerTest, ClicksOfAnotherButtonAreIgnored) {
  ClickAt({0.0f}, engine::PointerButton::Right);
  EXPECT_TRUE(told_.empty());
  clicks_->button = engine::PointerButton::Right;
  ClickAt({0.0f}, engine::PointerButton::Right);
  ExpectTold({{"first", 0.01}, {"single", 0.26}});
}

}  // namespace
