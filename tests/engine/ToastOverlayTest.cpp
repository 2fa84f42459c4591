// The system toasts in the game window: their order and timing, how they look over the game, and that
// they never get in the player's way.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ToastOverlay.h"
#include "engine/ui/UiRect.h"
#include "tests/engine/UiFixture.h"

namespace {

using engine::Color;

class ToastOverlayTest : public skytest::UiFixture {
 protected:
  ToastOverlayTest() {
    overlay_ = Eng().AddService(std::make_unique<engine::ToastOverlay>());
    // A white game screen with a button over all of it, under the toasts.
    View(R"({"name": "Game", "components": [{"type": "UiRect"}, {"type": "Canvas", "sortingLayer": "Dialog"},
              {"type": "CanvasScaler"}],
             "children": [{"name": "Button", "components": [
               {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
               {"type": "Image", "color": "#ffffff"}, {"type": "Button"}]}]})");
  }
  // Steps real time forward to `seconds` after the test began, a tenth of a second at a time.
  void RunTo(double seconds) {
    while (Eng().GetTime().RealTimeSinceStart() + 0.05 < seconds) Step(1, 0.1f);
  }
  engine::UiRect* Panel() {
    engine::SceneObject* panel = GetScene().Find("ToastOverlay/Toast");
    return panel ? dynamic_cast<engine::UiRect*>(&panel->GetTransform()) : nullptr;
  }
  // The screen pixel just inside the panel's left end, on its middle line (no text there).
  Color PanelEdgePixel() {
    engine::UiRect* panel = Panel();
    const auto corners = panel->WorldCorners();
    return Pixel(static_cast<int>(corners[0].x) + 12, static_cast<int>(engine::ToastOverlay::kBottom));
  }
  int WhitePixelsOnTheToastLine() {
    int white = 0;
    const int y = static_cast<int>(engine::ToastOverlay::kBottom);
    for (int dy = -10; dy <= 10; ++dy) {
      for (int x = 0; x < 720; ++x) white += Pixel(x, y + dy) == Color::White() ? 1 : 0;
    }
    return white;
  }

  engine::ToastOverlay* overlay_;
};

TEST_F(ToastOverlayTest, ToastsShowOneAfterAnotherForTwoSecondsEach) {
  overlay_->Show("金币不足");
  overlay_->Show("位置不够啦");
  struct Case {
    double at;
    const char* showing;
    size_t waiting;
  };
  const Case timeline[] = {
      {0.1, "金币不足", 1}, {1.9, "金币不足", 1}, {2.1, "位置不够啦", 0}, {3.9, "位置不够啦", 0}, {4.1, "", 0},
  };
  for (const Case& c : timeline) {
    SCOPED_TRACE(c.at);
    RunTo(c.at);
    EXPECT_EQ(overlay_->Current(), c.showing);
    EXPECT_EQ(overlay_->Waiting(), c.waiting);
  }
  EXPECT_FALSE(GetScene().Find("ToastOverlay")) << "a hidden overlay is inactive";
  // A toast after a quiet spell shows at once.
  overlay_->Show("亲，视频请求失败，请稍后再试~");
  Step();
  EXPECT_EQ(overlay_->Current(), "亲，视频请求失败，请稍后再试~");
}

TEST_F(ToastOverlayTest, DrawsWhiteTextOnADarkPanelAboveTheGameAndFadesOut) {
  Step();
  EXPECT_EQ(WhitePixelsOnTheToastLine(), 720 * 21) << "only the white game screen before a toast";
  overlay_->Show("防守失败，请重新再来");
  Step();
  const Color panel = PanelEdgePixel();
  EXPECT_LT(panel.R8(), 90) << "the panel is black at 72 % over white";
  EXPECT_GT(panel.R8(), 50);
  // The text itself is white on the panel: some white pixels lie inside it.
  const auto corners = Panel()->WorldCorners();
  int whiteInside = 0;
  for (int x = static_cast<int>(corners[0].x) + 40; x < static_cast<int>(corners[2].x) - 40; ++x) {
    whiteInside += skytest::Near(Pixel(x, static_cast<int>(engine::ToastOverlay::kBottom)), Color::White(), 40) ? 1 : 0;
  }
  EXPECT_GT(whiteInside, 3);

  RunTo(1.9);  // half-way through its fade
  const Color fading = PanelEdgePixel();
  EXPECT_GT(fading.R8(), panel.R8() + 40);
  EXPECT_LT(fading.R8(), 250);
  RunTo(2.3);
  EXPECT_EQ(WhitePixelsOnTheToastLine(), 720 * 21);
}

TEST_F(ToastOverlayTest, ALongToastWrapsWithinTheScreenAndAShortOneKeepsThePanelHeight) {
  overlay_->Show("好");
  Step();
  EXPECT_FLOAT_EQ(Panel()->Size().y, engine::ToastOverlay::kMinHeight);
  EXPECT_LT(Panel()->Size().x, 200.0f);
  RunTo(2.1);
  overlay_->Show("抱歉主人，视频溜走了，请稍后再试吧。抱歉主人，视频溜走了，请稍后再试吧。");
  Step();
  EXPECT_LE(Panel()->Size().x, engine::ToastOverlay::kMaxTextWidth + 2 * engine::ToastOverlay::kPadX);
  EXPECT_GT(Panel()->Size().y, engine::ToastOverlay::kMinHeight) << "two lines";
}

TEST_F(ToastOverlayTest, TapsGoThroughAToastAndToastsOutliveSceneLoads) {
  int clicks = 0;
  GetScene().Find("Game/Button")->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  overlay_->Show("已复制");
  Step();
  Tap({360, engine::ToastOverlay::kBottom});
  EXPECT_EQ(clicks, 1);

  ASSERT_TRUE(GetScene().LoadSceneJson(engine::Json::parse(R"({"objects": []})"), "Scenes/Empty"));
  Step();
  EXPECT_EQ(overlay_->Current(), "已复制");
  EXPECT_TRUE(GetScene().Find("ToastOverlay"));
  // Objects destroyed with everything else are built again for the next toast.
  GetScene().Destroy(GetScene().Find("ToastOverlay"));
  Step();
  EXPECT_TRUE(GetScene().Find("ToastOverlay"));
}

}  // namespace
