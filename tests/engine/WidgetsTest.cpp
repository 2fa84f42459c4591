// Toggles, scroll views, the animation stand-ins, UI tweens and cloned views.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/UiFixture.h"
#include "tests/support/Recorder.h"

namespace {

using engine::Vector2;
using ::testing::ElementsAre;

// Runs UI widgets through whole scenes. A test builds a scene from JSON text with View, looks
// components up by object path, drives frames with Step and input with Tap or injected pointer
// events, then checks state, recorded callbacks or rendered pixels. Listeners are added after
// View, since the components must exist first. Animation, tweens and drawing advance in Step, so
// its count and frame time decide the expected values. On screen a larger y is higher up, and
// (360, 640) is the middle of the canvas.
class WidgetsTest : public skytest::UiFixture {
 protected:
  // The path must name an existing object, because the result of Find is dereferenced at once. The
  // cast gives null when the object's transform is not a UiRect.
  engine::UiRect* Rect(const char* path) {
    return dynamic_cast<engine::UiRect*>(&GetScene().Find(path)->GetTransform());
  }
};

// Leaves the canvas object and its children array open, so a test that appends children must end
// its text with "]}" to close both.
const char* kCanvas = R"({"name": "Canvas", "components": [{"type": "UiRect"}, {"type": "Canvas"}], "children": [)";

TEST_F(WidgetsTest, TogglesInAGroupKeepOneOn) {
  View(std::string(kCanvas) + R"(
    {"name": "Group", "components": [{"type": "UiRect"}, {"type": "ToggleGroup"}]},
    {"name": "A", "components": [{"type": "UiRect", "anchoredPosition": [-200, 0]}, {"type": "Image"},
      {"type": "Toggle", "isOn": true, "group": "Group", "graphic": "A/Check"}],
     "children": [{"name": "Check", "components": [{"type": "UiRect"}, {"type": "Image"}]}]},
    {"name": "B", "components": [{"type": "UiRect", "anchoredPosition": [200, 0]}, {"type": "Image"},
      {"type": "Toggle", "group": "Group", "graphic": "B/Check"}],
     "children": [{"name": "Check", "components": [{"type": "UiRect"}, {"type": "Image"}]}]}]})");
  auto* a = GetScene().Find("Canvas/A")->GetComponent<engine::Toggle>();
  auto* b = GetScene().Find("Canvas/B")->GetComponent<engine::Toggle>();
  std::vector<std::string> changes;
  // Both listeners write to one list, so the order between the two toggles is checked and not just
  // their final states.
  a->onValueChanged.AddListener([&](bool on) { changes.push_back(on ? "A on" : "A off"); });
  b->onValueChanged.AddListener([&](bool on) { changes.push_back(on ? "B on" : "B off"); });
  Step();
  EXPECT_FALSE(GetScene().Find("Canvas/B/Check")->GetComponent<engine::Image>()->Enabled());
  // B sits 200 to the right of the centre, at x 560.
  Tap({560, 640});
  EXPECT_TRUE(b->IsOn());
  EXPECT_FALSE(a->IsOn());
  // A is switched off, and its listener told, before B reports that it is on.
  EXPECT_THAT(changes, ElementsAre("A off", "B on"));
  EXPECT_TRUE(GetScene().Find("Canvas/B/Check")->GetComponent<engine::Image>()->Enabled());
  // The one that is on cannot be switched off by a tap when the group forbids none.
  Tap({560, 640});
  EXPECT_TRUE(b->IsOn());
}

// The view is 400 high around the centre, so it covers y 440 to 840, and the content of 1000
// leaves 600 to scroll. The content hangs from its top edge: an anchored y of 0 shows the top of
// the list and 600 its end. Inertia is off so that the content stays where the pointer leaves it.
TEST_F(WidgetsTest, ScrollViewDragsClampedAndCancelsTheButtonPress) {
  View(std::string(kCanvas) + R"(
    {"name": "Scroll", "components": [{"type": "UiRect", "sizeDelta": [400, 400]}, {"type": "Image"},
       {"type": "RectMask"}, {"type": "ScrollView", "content": "Scroll/Content", "horizontal": false, "inertia": false}],
     "children": [{"name": "Content", "components": [{"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [1, 1],
                     "pivot": [0.5, 1], "sizeDelta": [0, 1000]}],
       "children": [{"name": "Row", "components": [{"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [1, 1],
                       "pivot": [0.5, 1], "sizeDelta": [0, 100]}, {"type": "Image", "color": "#ff0000"},
                       {"type": "Button"}]}]}]}]})");
  int clicks = 0;
  GetScene().Find("Canvas/Scroll/Content/Row")->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  auto* scroll = GetScene().Find("Canvas/Scroll")->GetComponent<engine::ScrollView>();
  engine::UiRect* content = Rect("Canvas/Scroll/Content");
  Step();
  // The row sits at the view's top edge (y 840 on screen); drag it up by 300.
  events_->InjectPointerDown(0, {360, 800});
  events_->InjectPointerMove(0, {360, 900});
  events_->InjectPointerMove(0, {360, 1100});
  events_->InjectPointerUp(0, {360, 1100});
  Step();
  // The press went down on the row's button, but the drag took the pointer over, so the release is
  // no click.
  EXPECT_EQ(clicks, 0);
  // The content follows the pointer one to one: 1100 - 800 = 300.
  EXPECT_NEAR(content->AnchoredPosition().y, 300, 0.5f);
  // The position is 1 at the top and 0 at the end, so 300 of 600 gives 0.5.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 300.0f / 600.0f, 0.01f);
  // Past the end it stops at the content's bottom edge; the top of the list cannot be pulled down.
  events_->InjectPointerDown(0, {360, 600});
  // Unclamped, this move of 600 would carry the content from 300 to 900.
  events_->InjectPointerMove(0, {360, 1200});
  events_->InjectPointerUp(0, {360, 1200});
  Step();
  EXPECT_NEAR(content->AnchoredPosition().y, 600, 0.5f);
  // Pulling down by 700 from 600 would end at -100, so the content is held at 0.
  events_->InjectPointerDown(0, {360, 800});
  events_->InjectPointerMove(0, {360, 100});
  events_->InjectPointerUp(0, {360, 100});
  Step();
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
  // The row scrolled out of the view is masked away; a tap on the row itself still clicks.
  Tap({360, 820});
  EXPECT_EQ(clicks, 1);
  // The scene text already turns horizontal off, so no axis is left to drag along.
  scroll->vertical = false;
  events_->InjectPointerDown(0, {360, 600});
  events_->InjectPointerMove(0, {360, 900});
  events_->InjectPointerUp(0, {360, 900});
  Step();
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(WidgetsTest, AnimatorStatesTriggersAndEndEvents) {
  engine::SceneObject* boom = View(R"({"name": "Boom", "components": [{"type": "Recorder", "label": "boom"},
    {"type": "Animator", "defaultState": "idle", "states": [
      {"name": "idle", "length": 1, "loop": true},
      {"name": "boom", "length": 0.5, "trigger": "play", "next": "idle"},
      {"name": "ball", "length": 0.25}],
     "onStateEnd": [{"target": "", "method": "Say"}]}]})");
  auto* animator = boom->GetComponent<engine::Animator>();
  // Take empties the recorder, so a call returns the Say entries made since the previous call and
  // throws the others away.
  const auto ends = [] {
    std::vector<std::string> out;
    for (auto& e : skytest::Recorder::Take()) {
      if (e.find("Say") != std::string::npos) out.push_back(e);
    }
    return out;
  };
  ends();
  EXPECT_EQ(animator->CurrentStateName(), "idle");
  animator->SetTrigger("play");
  Step(1, 0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "boom");
  // The boom state lasts 0.5 s, so five more frames of 0.1 s bring it to its end and its next
  // state takes over.
  Step(5, 0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "idle");
  EXPECT_THAT(ends(), ElementsAre("boom.Say(boom)"));
  // Played at a normalised time; a state without a next one stays and runs past 1.
  animator->Play("ball", 0, 0.5f);
  EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 0.5f);
  animator->speed = 2.0f;
  Step(2, 0.1f);
  const auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("ball"));
  // Two frames of 0.1 s at speed 2 make 0.4 s, which is 1.6 lengths of 0.25 s; with the start at
  // 0.5 that gives 2.1.
  EXPECT_NEAR(info.normalizedTime, 2.1f, 1e-4f);
  // The end is reported once, although the time has passed both 1 and 2.
  EXPECT_THAT(ends(), ElementsAre("boom.Say(ball)"));
}

// Frames go to whatever image or sprite renderer the object has when they are shown.
TEST_F(WidgetsTest, AnimatorFramesFollowTheObjectsImageOrSpriteRenderer) {
  engine::SceneObject* fx = View(R"({"name": "Fx", "components": [{"type": "UiRect"},
    {"type": "Animator", "defaultState": "spin", "states": [
      {"name": "spin", "length": 1, "loop": true, "frames": ["Altas/Effects/boom_1", "Altas/Effects/boom_2"]}]}]})");
  auto* animator = fx->GetComponent<engine::Animator>();
  const auto shown = [](const engine::SpriteRef& sprite) { return sprite ? sprite->Name() : std::string("none"); };
  Step(1, 0.1f);  // nothing to show the first frame on yet
  auto* image = fx->AddComponent<engine::Image>();
  // Two frames share the length evenly, so the second begins at 0.5. Play shows it at once,
  // without a Step in between.
  animator->Play("spin", 0, 0.5f);
  EXPECT_EQ(shown(image->GetSprite()), "Altas/Effects/boom_2");
  // With the image gone, the animator has to look for its target again. The image pointer must not
  // be used from here on.
  GetScene().Destroy(image);
  Step();
  auto* sprite = fx->AddComponent<engine::SpriteRenderer>();
  animator->Play("spin", 0, 0.0f);
  EXPECT_EQ(shown(sprite->GetSprite()), "Altas/Effects/boom_1");
}

TEST_F(WidgetsTest, SkeletonTracksLoopScaleTimeAndReportCompletion) {
  engine::SceneObject* boss = View(std::string(kCanvas) + R"({"name": "Boss", "components": [
    {"type": "UiRect"}, {"type": "SkeletonGraphic", "size": [220, 260], "startingAnimation": "Standby",
     "startingLoop": true, "animations": [{"name": "Standby", "duration": 1}, {"name": "Hit", "duration": 0.3}]}]}]})");
  auto* skeleton = GetScene().Find("Canvas/Boss")->GetComponent<engine::SkeletonGraphic>();
  (void)boss;
  EXPECT_EQ(skeleton->Width(), 220);
  EXPECT_EQ(skeleton->Height(), 260);
  std::vector<std::string> done;
  skeleton->onComplete.AddListener([&](const std::string& name) { done.push_back(name); });
  ASSERT_NE(skeleton->GetCurrent(0), nullptr);
  EXPECT_EQ(skeleton->GetCurrent(0)->animation, "Standby");
  // Track 1 plays beside track 0 and does not replace it, which is why Standby can still complete
  // later.
  skeleton->SetAnimation(1, "Hit", false);
  skeleton->timeScale = 2.0f;
  Step(2, 0.1f);  // 0.4 s of skeleton time
  // At 0.4 s Hit, 0.3 s long, is over, while Standby, 1 s long, is still in its first round.
  EXPECT_THAT(done, ElementsAre("Hit"));
  Step(3, 0.1f);  // 1.0 s: the loop comes round
  EXPECT_THAT(done, ElementsAre("Hit", "Standby"));
  EXPECT_EQ(skeleton->SetAnimation(0, "Missing", true), nullptr);
  EXPECT_EQ(log_.Count("has no animation \"Missing\""), 1);
}

// The blue image fills the canvas, and a start speed of 0 keeps the particles piled up at the
// centre, so one pixel there tells which of the two is drawn on top.
TEST_F(WidgetsTest, ParticleBurstIsVisibleAndSortsAboveACanvas) {
  View(std::string(kCanvas) + R"(
    {"name": "Back", "components": [{"type": "UiRect", "sizeDelta": [720, 1280]}, {"type": "Image", "color": "#0000ff"}]},
    {"name": "Fx", "components": [{"type": "UiRect"}, {"type": "ParticleSystem", "sortingOrder": 1, "startSize": 40,
                                   "startSpeed": 0, "startColor": "#ffff00"}]}]})");
  auto* fx = GetScene().Find("Canvas/Fx")->GetComponent<engine::ParticleSystem>();
  Step();
  EXPECT_EQ(fx->ParticleCount(), 16u);
  EXPECT_TRUE(skytest::Near(Pixel(360, 640), engine::Color::FromBytes(255, 255, 0), 40));
  fx->sortingOrder = -1;  // below its canvas now
  Step();
  EXPECT_TRUE(skytest::Near(Pixel(360, 640), engine::Color::FromBytes(0, 0, 255)));
  Step(60);
  EXPECT_EQ(fx->ParticleCount(), 0u);
  EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(WidgetsTest, UiTweensFadeFillAndMove) {
  engine::SceneObject* panel = View(std::string(kCanvas) + R"(
    {"name": "Panel", "components": [{"type": "UiRect"}, {"type": "CanvasGroup", "alpha": 0},
                                     {"type": "Image", "imageType": "Filled", "fillAmount": 0}]}]})");
  (void)panel;
  auto* group = GetScene().Find("Canvas/Panel")->GetComponent<engine::CanvasGroup>();
  auto* image = GetScene().Find("Canvas/Panel")->GetComponent<engine::Image>();
  // Linear easing makes the halfway values predictable. The last two tweens set no ease and are
  // therefore checked at their end values only.
  engine::UiTweens::Fade(*group, 1.0f, 0.3f).SetEase(engine::Ease::Linear);
  engine::UiTweens::FillAmount(*image, 0.5f, 0.3f).SetEase(engine::Ease::Linear);
  engine::UiTweens::Fade(*static_cast<engine::Graphic*>(image), 0.2f, 0.3f);
  engine::UiTweens::AnchorPos(*Rect("Canvas/Panel"), {100, 50}, 0.3f);
  Step(1, 0.15f);
  // 0.15 s of 0.3 s is halfway: 0 to 1 gives 0.5, and 0 to 0.5 gives 0.25.
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
  EXPECT_NEAR(image->GetFillAmount(), 0.25f, 1e-4f);
  // The total of 0.45 s runs past the end at 0.3 s, so the values must stop at their targets.
  // Finished tweens are dropped, which leaves Kill nothing to count.
  Step(2, 0.15f);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_FLOAT_EQ(image->GetAlpha(), 0.2f);
  EXPECT_EQ(Rect("Canvas/Panel")->AnchoredPosition(), (Vector2{100, 50}));
  // Killed with their target.
  EXPECT_EQ(engine::Tweens::Kill(*group), 0);
}

TEST_F(WidgetsTest, ClonesKeepSpritesRectsAndBoundClicks) {
  engine::SceneObject* item = View(std::string(kCanvas) + R"(
    {"name": "Item", "components": [{"type": "UiRect", "anchoredPosition": [10, 20], "sizeDelta": [80, 60]},
      {"type": "Image", "sprite": "icon/coin"}, {"type": "Recorder", "label": "item"},
      {"type": "Button", "onClick": [{"target": "Item", "method": "Ping"}]}]}]})");
  engine::SceneObject* original = GetScene().Find("Canvas/Item");
  (void)item;
  // A sprite made in code, as remote pictures are.
  auto texture = engine::Texture::FromPixels(4, 4, std::vector<uint8_t>(64, 200));
  // This sprite comes from pixels and not from a resource path, so the clone has to carry over the
  // sprite itself and not look it up by name.
  original->GetComponent<engine::Image>()->SetSprite(engine::Sprite::Create(texture, {0, 0}));
  engine::SceneObject* copy = GetScene().Instantiate(*original, &original->GetTransform().Parent()->GetTransform());
  ASSERT_NE(copy, nullptr) << log_.Text();
  auto* rect = dynamic_cast<engine::UiRect*>(&copy->GetTransform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->AnchoredPosition(), (Vector2{10, 20}));
  EXPECT_EQ(rect->Size(), (Vector2{80, 60}));
  EXPECT_EQ(copy->GetComponent<engine::Image>()->GetSprite()->GetTexture(), texture);
  // Drops earlier entries, so the list below holds just what the press causes.
  skytest::Recorder::Take();
  copy->GetComponent<engine::Button>()->Press();
  // Exactly one Ping shows that the click bound in the scene text was carried over and not
  // doubled.
  EXPECT_THAT(skytest::Recorder::Take(), ElementsAre("item.Ping"));
  EXPECT_NE(copy->GetComponent<skytest::Recorder>(), original->GetComponent<skytest::Recorder>());
}

}  // namespace
