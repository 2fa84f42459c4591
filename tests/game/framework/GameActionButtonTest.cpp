// Action buttons in the real scene: the touch delay, sliding off, routing to the game state and to the
// dialog on top, the click animation, and the canvas scaler's phone or tablet choice.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/framework/dialog/DialogStateManager.h"
#include "game/framework/ui/ButtonAnimationBehavior.h"
#include "game/framework/ui/GameActionButton.h"
#include "game/ui/ExplanationDlgState.h"
#include "tests/support/MainSceneFixture.h"

namespace {

// Drives action buttons with injected pointer input in the booted main scene and watches what
// reaches the listeners, the game state and the dialogs. Each button is instantiated from JSON in
// the middle of a canvas, wired to three counters on the fixture, then tapped or dragged while the
// scene is stepped. The boss warning in the home view is the proof that the home state ran an
// action. The helper does not reset the counters, so a test with several buttons either zeroes
// them or relies on running totals. The last test uses a canvas of its own at three screen sizes.
class GameActionButtonTest : public skytest::MainSceneFixture {
 protected:
  GameActionButtonTest() { Boot(); }

  // A 120x120 button at the middle of `canvas`, with the given GameActionButton settings.
  GameActionButton& Button(const std::string& settings, const char* canvas = "OverlayCanvas") {
    // The text stops inside the GameActionButton object, so `settings` holds bare members that are
    // joined with a comma and closed by the final brackets. Empty settings must add no comma, or
    // the JSON would not parse.
    const std::string json = R"({"name": "TestButton", "components": [{"type": "UiRect", "sizeDelta": [120, 120]},
        {"type": "Image", "color": "#ff8800"}, {"type": "GameActionButton")" +
                             (settings.empty() ? "" : ", " + settings) + "}]}";
    engine::SceneObject* object =
        GetScene().InstantiateJson(engine::Json::parse(json), "Prefabs/TestButton", &Object(canvas).GetTransform());
    // The method returns a reference, so a failed instantiation has to end the test here; the log
    // goes along as the message.
    if (!object) throw std::runtime_error(log_.Text());
    auto& button = *object->GetComponent<GameActionButton>();
    button.OnPointerUpSuccess = [this] { ++upSuccess_; };
    button.OnPointerUpFailed = [this] { ++upFailed_; };
    button.onClick.AddListener([this] { ++clicks_; });
    return button;
  }
  bool BossWarningShown() { return Object("OverlayCanvas/HomeUI/BossComingAnim").ActiveSelf(); }

  int upSuccess_ = 0, upFailed_ = 0, clicks_ = 0;
};

TEST_F(GameActionButtonTest, ADelayedButtonIgnoresTapsInItsFirstThreeTenthsOfASecond) {
  struct Case {
    const char* what;
    bool delayed;
    float waitBeforeTap;
    bool fires;
  };
  const Case cases[] = {
      {"delayed, tapped at once", true, 0.0f, false},
      {"delayed, tapped at 0.2 s", true, 0.2f, false},
      {"delayed, tapped at 0.35 s", true, 0.35f, true},
      {"not delayed, tapped at once", false, 0.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counters live on the fixture and would carry the clicks of the earlier cases into this
    // one.
    upSuccess_ = clicks_ = 0;
    GameActionButton& button =
        Button(std::string(R"("ActionType": "Game", "Action": "ShowBossComing", "DelayedTouch": )") +
               (c.delayed ? "true" : "false"));
    // The wait is cut into frames of 0.05 s: 0.2 s gives 4 steps and 0.35 s gives 7. The cast
    // drops any remainder, so a new case should use a multiple of 0.05.
    Step(static_cast<int>(c.waitBeforeTap / 0.05f), 0.05f);
    Tap(button.GetObject());
    EXPECT_EQ(clicks_, c.fires ? 1 : 0);
    EXPECT_EQ(upSuccess_, c.fires ? 1 : 0);
    EXPECT_EQ(BossWarningShown(), c.fires);
    // The 0.35 s case leaves the warning on. Without hiding it, the next case would find it shown
    // even if its own tap did nothing.
    Object("OverlayCanvas/HomeUI/BossComingAnim").SetActive(false);
    // The next case puts its button on the same spot, so this one must not stay there to take the
    // tap.
    GetScene().Destroy(&button.GetObject());
  }
}

TEST_F(GameActionButtonTest, SlidingOffAPressCancelsIt) {
  struct Case {
    const char* what;
    std::string settings;
    bool backOnBeforeRelease;
  };
  const Case cases[] = {
      {"pressed (a click action is set), released outside",
       R"("ActionType": "Game", "Action": "ShowBossComing", "ClickGameAction": "ShowBossComing", "CancelGameAction": "Cancel")",
       false},
      {"press not taken (no down or click action), released outside",
       R"("ActionType": "Game", "Action": "ShowBossComing")", false},
      {"slid off and back on, released on the button",
       R"("ActionType": "Game", "Action": "ShowBossComing", "ClickGameAction": "ShowBossComing")", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    upFailed_ = clicks_ = 0;
    GameActionButton& button = Button(c.settings);
    const engine::Vector2 on = ScreenPointOf(button.GetObject());
    // The shift is in screen pixels and to the right only; it has to clear half the button's
    // width.
    const engine::Vector2 off{on.x + 200, on.y};
    events_->InjectPointerDown(0, on);
    Step();
    events_->InjectPointerMove(0, off);
    Step();
    EXPECT_TRUE(button.HasExitedButtonWhileDown);
    // The failure is reported when the pointer leaves, before any release, and the press is
    // dropped at the same moment.
    EXPECT_EQ(upFailed_, 1);
    EXPECT_FALSE(button.IsPressed());
    // Coming back does not revive the press: the move and the release on the button follow each
    // other without a step between them, and still no click comes.
    if (c.backOnBeforeRelease) events_->InjectPointerMove(0, on);
    events_->InjectPointerUp(0, c.backOnBeforeRelease ? on : off);
    Step();
    EXPECT_EQ(clicks_, 0);
    EXPECT_FALSE(BossWarningShown());
    GetScene().Destroy(&button.GetObject());
  }
}

TEST_F(GameActionButtonTest, GameButtonsRunTheirListenersOnlyWhenTheHomeStateHandlesTheAction) {
  GameActionButton& handled = Button(R"("ActionType": "Game", "Action": "ShowBossComing")");
  Tap(handled.GetObject());
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(upSuccess_, 1);
  EXPECT_TRUE(BossWarningShown());
  GetScene().Destroy(&handled.GetObject());

  GameActionButton& unhandled = Button(R"("ActionType": "Game", "Action": "EndSkill")");
  Tap(unhandled.GetObject());
  // The counters were not reset after the first button, so 1 here means that the refused action
  // added no click.
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(upFailed_, 1);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "EndSkill not handled"), 1);
}

TEST_F(GameActionButtonTest, DialogButtonsFireAtTheTopDialogOnlyFromInsideADialogView) {
  GameActionButton& stray = Button(R"("ActionType": "Dialog", "Action": "DlgClose")", "DialogCanvas");
  // A dialog has to be open before the stray tap. Otherwise there would be nothing to close, and
  // the check that it is still present would prove nothing.
  DialogStateManager::Instance()->OpenDialog<ExplanationDlgState>();
  Tap(stray.GetObject());
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "DlgClose not found Dialog in parent"), 1);
  EXPECT_EQ(upFailed_, 1);
  ASSERT_TRUE(DialogStateManager::Instance()->IsDialogPresent()) << "nothing was fired";

  Run(0.5f);  // the opening animation is over
  // The shared pointer keeps the state alive after the dialog closes, so its DialogController can
  // still be read in the last check.
  const auto dialog = std::dynamic_pointer_cast<ExplanationDlgState>(DialogStateManager::CurrentState());
  ASSERT_NE(dialog, nullptr);
  GameActionButton* close = dialog->DialogController->GetButtonByAction("DlgClose");
  ASSERT_NE(close, nullptr);
  Tap(close->GetObject());
  EXPECT_FALSE(DialogStateManager::Instance()->IsDialogPresent());
  EXPECT_EQ(dialog->DialogController.Get(), nullptr);
}

TEST_F(GameActionButtonTest, AClickAnimationScalesAtOnceAndSwapsThePictureLater) {
  GameActionButton& button = Button(R"("ActionType": "Game", "Action": "ShowBossComing")");
  auto* animation = button.GetObject().AddComponent<ButtonAnimationBehavior>();
  animation->type = ButtonAnimation::ScaleAndSwapImage;
  // Both effects aim at the button itself, so the pulse shows in its own transform and the new
  // picture in its own Image.
  animation->ScaleTarget = &button.GetTransform();
  animation->SwapTarget = &button.GetTransform();
  animation->Scale_Delay = 0.0f;
  animation->SwapTexture_Delay = 0.5f;
  // Four pixels of four bytes each make the 16 bytes.
  animation->SwapTexture = engine::Texture::FromPixels(2, 2, std::vector<uint8_t>(16, 255));
  auto* image = button.GetObject().GetComponent<engine::Image>();
  Tap(button.GetObject());
  // 0.1 s after the tap the undelayed pulse is under way, while the swap, due at 0.5 s, has not
  // happened. The 8 steps further down bring the total to 0.5 s.
  Step(2, 0.05f);
  EXPECT_GT(button.GetTransform().LocalScale().x, 1.0f) << "the pulse started with the click";
  EXPECT_EQ(image->GetSprite(), nullptr);
  Step(8, 0.05f);
  ASSERT_NE(image->GetSprite(), nullptr) << "the picture changed half a second later";
  EXPECT_EQ(image->GetSprite()->GetTexture(), animation->SwapTexture);
  EXPECT_EQ(image->GetSprite()->Pivot(), (engine::Vector2{0, 0}));
  EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1.0f) << "and the pulse is back to 1";
}

TEST_F(GameActionButtonTest, TheCanvasScalerFollowsThePhoneOrTabletShape) {
  struct Case {
    int width, height;
    float match;
  };
  // Width over height is 0.56, 0.67 and 0.75. The first two count as phones and get match 0, the
  // last as a tablet and gets 0.5, so the limit lies between 0.67 and 0.75.
  const Case cases[] = {{1080, 1920, 0.0f}, {720, 1080, 0.0f}, {1536, 2048, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    Eng().GetScreen() = {c.width, c.height};
    // The scaler starts at 0.3, which is neither expected value, so a match of 0 or 0.5 must have
    // been set by the adapting component. The screen size is in place before the canvas is
    // created.
    engine::SceneObject* canvas = GetScene().InstantiateJson(
        engine::Json::parse(R"({"name": "C", "components": [{"type": "UiRect"}, {"type": "Canvas"},
            {"type": "CanvasScaler", "matchWidthOrHeight": 0.3}, {"type": "CanvasScalerAdapt", "canvasScaler": ""}]})"),
        "Prefabs/TestCanvas");
    ASSERT_NE(canvas, nullptr) << log_.Text();
    Step();
    EXPECT_FLOAT_EQ(canvas->GetComponent<engine::CanvasScaler>()->MatchWidthOrHeight(), c.match);
    GetScene().Destroy(canvas);
  }
}

}  // namespace
