// The small behaviours that animate buttons and decorations.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "tests/support/MainSceneFixture.h"

namespace {

class UiAnimatorsTest : public skytest::MainSceneFixture {
 protected:
  UiAnimatorsTest() { Boot(); }

  // Builds an object from JSON under the dialog canvas. The text always puts a comma after UiRect,
  // so `components` must name at least one more component; `children` may be left out.
  engine::SceneObject& Make(const std::string& components, const std::string& children = "") {
    const std::string json = R"({"name": "Thing", "components": [{"type": "UiRect", "sizeDelta": [120, 120]}, )" +
                             components + "], \"children\": [" + children + "]}";
    engine::SceneObject* object = GetScene().InstantiateJson(engine::Json::parse(json), "Prefabs/TestThing",
                                                             &Object("DialogCanvas").GetTransform());
    // Throws because ASSERT macros only work in functions that return void; the log text tells why
    // the object was not built.
    if (!object) throw std::runtime_error(log_.Text());
    return *object;
  }
};

TEST_F(UiAnimatorsTest, ALateCloseButtonShowsUpAfterThreeSeconds) {
  engine::SceneObject& close = Make(R"({"type": "Image"}, {"type": "Button"}, {"type": "DelayCancel"})",
                                    R"({"name": "Text", "components": [{"type": "UiRect"}]})");
  auto* button = close.GetComponent<engine::Button>();
  engine::SceneObject& label = close.GetTransform().Find("Text")->GetObject();
  // Checked before any frame has run: the button is locked as soon as the object exists.
  EXPECT_FALSE(button->GetInteractable());
  EXPECT_FALSE(label.ActiveSelf());
  Run(2.9f);
  EXPECT_FALSE(button->GetInteractable());
  // Brings the total to 3.1 s, just past the delay.
  Run(0.2f);
  EXPECT_TRUE(button->GetInteractable());
  EXPECT_TRUE(label.ActiveSelf());
  // Shown again later, it hides again for its 3 seconds.
  close.SetActive(false);
  close.SetActive(true);
  // Switching the object on again restarts the delay, although it had already run out once.
  EXPECT_FALSE(button->GetInteractable());
}

TEST_F(UiAnimatorsTest, TurningAndWobbling) {
  engine::SceneObject& ccw = Make(R"({"type": "ObjectRotate", "speed": 90})");
  // Turning is counter-clockwise, with a growing angle, unless `isReverse` is set to false.
  engine::SceneObject& cw = Make(R"({"type": "ObjectRotate", "speed": 90, "isReverse": false})");
  engine::SceneObject& wobble = Make(R"({"type": "BubbleRotate"})");
  // The wobble starts at its end position of 4 degrees at once, without a frame.
  EXPECT_FLOAT_EQ(wobble.GetTransform().LocalRotation(), 4.0f);
  // 10 frames of 0.05 s are 0.5 s, which at 90 degrees a second makes 45 degrees.
  Step(10, 0.05f);
  EXPECT_NEAR(ccw.GetTransform().LocalRotation(), 45.0f, 0.01f);
  EXPECT_NEAR(cw.GetTransform().LocalRotation(), -45.0f, 0.01f);
  EXPECT_NEAR(wobble.GetTransform().LocalRotation(), -4.0f, 0.01f) << "at -4 degrees after half a second";
  Step(10, 0.05f);
  EXPECT_NEAR(wobble.GetTransform().LocalRotation(), 4.0f, 0.01f) << "and back";
}

TEST_F(UiAnimatorsTest, PulsingAndPressing) {
  engine::SceneObject& pulse = Make(R"({"type": "ButtonScaleYoYo"})");
  // 12 frames of 0.05 s are 0.6 s, the time of one way: up to 1.1 here, and back to 1 in the next
  // 12.
  Step(12, 0.05f);
  EXPECT_NEAR(pulse.GetTransform().LocalScale().x, 1.1f, 0.001f);
  Step(12, 0.05f);
  EXPECT_NEAR(pulse.GetTransform().LocalScale().x, 1.0f, 0.001f);

  engine::SceneObject& press = Make(R"({"type": "Image"}, {"type": "Button"}, {"type": "ButtonScale"})");
  Step();
  const engine::Vector2 at = ScreenPointOf(press);
  events_->InjectPointerDown(0, at);
  // 0.2 s is enough to shrink to 0.95. The size then holds while the finger is down, and the
  // release brings it back in the same time.
  Step(4, 0.05f);
  EXPECT_NEAR(press.GetTransform().LocalScale().x, 0.95f, 0.001f);
  events_->InjectPointerUp(0, at);
  Step(4, 0.05f);
  EXPECT_NEAR(press.GetTransform().LocalScale().x, 1.0f, 0.001f);
}

TEST_F(UiAnimatorsTest, APeriodicAnimationPlaysEveryTwoSecondsFromARandomStart) {
  // Has to be queued before the object is made, so that the value is there when the component
  // draws its random start: 2 s less 0.5 s puts the first play at 1.5 s.
  random_->PushFloat(0.5f);  // the first one half a second early
  engine::SceneObject& thing = Make(
      R"({"type": "Animator", "defaultState": "idle", "states": [{"name": "idle", "length": 1, "loop": true},
          {"name": "shake", "length": 0.2, "trigger": "play", "next": "idle"}]}, {"type": "BtnAnim", "btnAnimator": ""})");
  auto* animator = thing.GetComponent<engine::Animator>();
  // Frames of 0.05 s: the first play comes at 1.5 s, the next 2 s later; each shows for 0.2 s.
  struct Probe {
    // Counted from the start, not from the probe before; the loop steps only the difference.
    int frames;
    const char* state;
  };
  int done = 0;
  // The first play runs from frame 30 (1.5 s) to 34 (1.7 s), so 33 shows it and 36 does not. The
  // second is due at 3.5 s, which is frame 70: still idle there, shaking by 73.
  for (const Probe& p :
       {Probe{28, "idle"}, Probe{33, "shake"}, Probe{36, "idle"}, Probe{70, "idle"}, Probe{73, "shake"}}) {
    Step(p.frames - done, 0.05f);
    done = p.frames;
    EXPECT_EQ(animator->CurrentStateName(), p.state) << "after " << p.frames << " frames";
  }
}

TEST_F(UiAnimatorsTest, AnAnimationObjectRemovesItselfWhenItsBallHasPlayed) {
  engine::SceneObject& ball = Make(
      R"({"type": "Animator", "defaultState": "ball", "states": [{"name": "ball", "length": 0.5}]}, {"type": "AnimAction"})");
  engine::SceneObject& other = Make(
      R"({"type": "Animator", "defaultState": "spin", "states": [{"name": "spin", "length": 0.5}]}, {"type": "AnimAction"})");
  // These references turn false once their object is destroyed; `ball` itself must not be used
  // after that.
  engine::Ref<engine::SceneObject> ballRef(&ball), otherRef(&other);
  Step(8, 0.05f);
  EXPECT_TRUE(ballRef);
  // 12 frames are 0.6 s, past the 0.5 s of both states, so only the state's name can make the
  // difference.
  Step(4, 0.05f);
  EXPECT_FALSE(ballRef);
  EXPECT_TRUE(otherRef) << "only a state named \"ball\" ends its object";
}

}  // namespace
