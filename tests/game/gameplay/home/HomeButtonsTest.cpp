// The small home buttons on the real main scene: the click sounds of shop, cash-out and settings, the
// seven-day button's days left and the timed red packet's countdown.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/gameplay/home/BtnLimitRedPacket.h"
#include "game/gameplay/home/BtnSevenDay.h"
#include "tests/support/MainSceneFixture.h"

namespace {

class HomeButtonsTest : public skytest::MainSceneFixture {
 protected:
  // The scene has to be booted before its canvases can be fitted, and the taps below rely on the
  // fitted layout.
  HomeButtonsTest() {
    Boot();
    engine::Canvas::FitAll(GetScene());
  }
  engine::NullAudioBackend& Audio() { return *engine::AudioService::Get().Recorder(); }
  int Clicks() {
    int clicks = 0;
    // The comparison adds 1 for each matching record and 0 for others, so other sounds and other
    // audio actions do not count.
    for (const auto& r : Audio().Records()) clicks += r.action == "effect" && r.clip == "Sound/button";
    return clicks;
  }
  std::string Text(const std::string& path) { return Object(path).GetComponent<engine::Text>()->GetText(); }
};

TEST_F(HomeButtonsTest, ShopCashOutAndSettingsClick) {
  for (const char* name : {"BtnShop", "BtnWithDraw", "BtnSettings"}) {
    SCOPED_TRACE(name);
    // Drops what booting or the previous button recorded, so that exactly one click is expected
    // for each name.
    Audio().ClearRecords();
    Tap(Object(std::string("OverlayCanvas/HomeUI/") + name));
    EXPECT_EQ(Clicks(), 1);
  }
}

TEST_F(HomeButtonsTest, TheSevenDayButtonCountsTheActivitysDaysDown) {
  engine::SceneObject& button = Object("OverlayCanvas/HomeUI/BtnSevenDay");
  auto& sevenDay = *button.GetComponent<BtnSevenDay>();
  struct Case {
    int activeDays;
    const char* shown;  // null: hidden
  };
  // The text shows 6 minus the active days: 2 gives 4, 5 gives 1, and from 6 on the button hides.
  // The last row follows two hidden ones, so it also proves that the button comes back.
  const Case cases[] = {{0, "剩余6天"}, {2, "剩余4天"}, {5, "剩余1天"}, {6, nullptr}, {9, nullptr}, {1, "剩余5天"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.activeDays);
    sevenDay.ShowDaysLeft(c.activeDays);
    ASSERT_EQ(button.ActiveSelf(), c.shown != nullptr);
    if (c.shown) {
      EXPECT_EQ(Text("OverlayCanvas/HomeUI/BtnSevenDay/TxtTime"), c.shown);
    }
  }
}

TEST_F(HomeButtonsTest, TheTimedRedPacketShowsItsCountdownOverAStillAnimation) {
  engine::SceneObject& button = Object("OverlayCanvas/HomeUI/BtnLimitRedPacket");
  auto& packet = *button.GetComponent<BtnLimitRedPacket>();
  engine::Animator& animator = *packet.AnimReceived;
  // The button is switched on and given a frame, so that its component has started before the
  // speed is read.
  button.SetActive(true);
  Step();
  EXPECT_EQ(animator.speed, 0.0f) << "still from the start";

  struct Case {
    double seconds;
    const char* shown;
    float speed;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Fractions are dropped: 125.7 seconds count as 125, shown as 02:05, and 0.6 counts as 0, which
  // is already claimable. Hours appear from 3600 on. Negative, NaN and minus infinity all count as
  // run out.
  const Case cases[] = {
      {125.7, "02:05", 0.0f}, {0.6, "可领取", 1.0f},          {3600.0, "01:00:00", 0.0f}, {-3.0, "可领取", 1.0f},
      {59.0, "00:59", 0.0f},  {std::nan(""), "可领取", 1.0f}, {-inf, "可领取", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    // Moves the animation to another point first, so that the check of the waiting pose cannot
    // pass on what the previous row left behind.
    animator.Play("hongbaoxianshi", 0, 0.7f);
    packet.ShowCountdown(c.seconds);
    EXPECT_EQ(Text("OverlayCanvas/HomeUI/BtnLimitRedPacket/TimeTips/TxtTime"), c.shown);
    EXPECT_EQ(animator.speed, c.speed);
    // The pose is checked while waiting; once claimable the animation runs, so no fixed time is
    // expected.
    if (c.speed == 0.0f) {
      EXPECT_EQ(animator.CurrentStateName(), BtnLimitRedPacket::kWaitState);
      EXPECT_FLOAT_EQ(animator.CurrentNormalizedTime(), BtnLimitRedPacket::kWaitStateTime);
    }
  }
  packet.ShowCountdown(inf);  // no end in sight: a long countdown, not a wrapped-around one
  EXPECT_EQ(animator.speed, 0.0f);
}

}  // namespace
