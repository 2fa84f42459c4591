// Dialog views: the opening animation, the close timing, and a view whose animation is of the wrong
// class.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "game/ui/ExplanationDlgController.h"
#include "tests/support/MainSceneFixture.h"

namespace {

class DialogViewTest : public skytest::MainSceneFixture {
 protected:
  DialogViewTest() { Boot(); }

  // An explanation view with the given animation component (JSON, or empty for none) on the dialog
  // canvas.
  ExplanationDlgController& View(const std::string& animation) {
    // The animation text is added with its own leading comma, so an empty one still leaves a valid
    // component list.
    const std::string json = R"({"name": "View", "components": [{"type": "UiRect", "sizeDelta": [400, 300]},
        {"type": "ExplanationDlgController"})" +
                             (animation.empty() ? "" : ", " + animation) + "]}";
    engine::SceneObject* view = GetScene().InstantiateJson(engine::Json::parse(json), "Prefabs/TestView",
                                                           &Object("DialogCanvas").GetTransform());
    // The function returns a reference and has no null to give back, so a failed load throws with
    // the log as its message.
    if (!view) throw std::runtime_error(log_.Text());
    return *view->GetComponent<ExplanationDlgController>();
  }
};

TEST_F(DialogViewTest, ClosingHandsBackAtOnceThenHidesAndGoes) {
  struct Case {
    const char* what;
    std::string animation;
    float hideAt;  // seconds after the close
  };
  const Case cases[] = {
      {"no animation: hidden at once", "", 0.0f},
      {"the default 0.3 s exit", R"({"type": "ScaleDialogAnimate"})", 0.3f},
      {"an exit of 0.5 s set in the view", R"({"type": "ScaleDialogAnimate", "ExitDuration": 0.5})", 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExplanationDlgController& view = View(c.animation);
    // The view is destroyed during the test. From then on only this Ref may be asked, since `view`
    // would dangle.
    engine::Ref<engine::SceneObject> object(&view.GetObject());
    // Lets the opening animation finish, so that the close is timed from a view at rest.
    Run(0.5f);
    int calls = 0;
    // The return value reads backwards: false means the close was accepted, true that one was
    // already under way.
    EXPECT_FALSE(view.Disappear([&] { ++calls; }));
    EXPECT_EQ(calls, 1) << "control comes back at once";
    EXPECT_TRUE(view.Disappear([&] { ++calls; })) << "a second close is refused";
    EXPECT_EQ(calls, 1) << "and calls nothing";
    if (c.hideAt > 0.0f) {
      // For 0.3 s this is 6 - 1 = 5 steps, or 0.25 s, still visible. Two more reach 0.35 s, past
      // the end. For 0.5 s the checks fall at 0.45 s and 0.55 s.
      Step(static_cast<int>(c.hideAt / 0.05f) - 1, 0.05f);
      EXPECT_TRUE(object->ActiveSelf()) << "visible while the exit plays";
      Step(2, 0.05f);
    }
    EXPECT_FALSE(object->ActiveSelf());
    // Without an animation the view was hidden at 0 s, so it still exists at 0.2 s and is gone at
    // 0.35 s.
    Step(4, 0.05f);
    EXPECT_TRUE(object) << "kept a little after it is hidden";
    Step(3, 0.05f);
    EXPECT_FALSE(object) << "destroyed 0.3 s after it was hidden";
  }
}

TEST_F(DialogViewTest, OpeningScalesThePanelUpAndFadesItIn) {
  ExplanationDlgController& view = View(R"({"type": "ScaleDialogAnimate"})");
  engine::Transform& panel = view.GetTransform();
  const auto* group = view.GetObject().GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr) << "the animation adds a transparency group to the panel";
  // No frame has run yet: the panel must start at zero, or it would flash at full size before the
  // animation began.
  EXPECT_EQ(panel.LocalScale().x, 0.0f);
  EXPECT_EQ(group->alpha, 0.0f);
  // 0.15 s in, the opening is under way; after four more steps, at 0.35 s, it has to be complete.
  Step(3, 0.05f);
  EXPECT_GT(panel.LocalScale().x, 0.0f);
  EXPECT_GT(group->alpha, 0.0f);
  EXPECT_LT(group->alpha, 1.0f);
  Step(4, 0.05f);
  EXPECT_FLOAT_EQ(panel.LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(DialogViewTest, AnAnimationOfAnotherClassIsRefusedAndTheViewShowsPlainly) {
  ExplanationDlgController& view = View(R"({"type": "ScaleAndMoveToCenterDialogAnimate"})");
  EXPECT_EQ(log_.Count("its animation ScaleAndMoveToCenterDialogAnimate is not a ScaleDialogAnimate"), 1)
      << log_.Text();
  EXPECT_FALSE(view.IsAnimateOn);
  // Full size from the start. Had the refused animation still prepared the panel, it would be
  // stuck at scale 0.
  EXPECT_EQ(view.GetTransform().LocalScale().x, 1.0f);
  int calls = 0;
  // Closes like a view without an animation: the callback runs and the view is hidden within this
  // call.
  view.Disappear([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(view.GetObject().ActiveSelf());
}

}  // namespace
