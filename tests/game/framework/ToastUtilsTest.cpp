// Toasts: from `ToastUtils.show` through the Java bridge to the host's toast class, and from there onto
// the game window; and the in-game toast panel's dismissal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/RecordingJavaBackend.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/ToastOverlay.h"
#include "game/framework/platform/ToastUtils.h"
#include "game/framework/singleton/SingletonRegistry.h"
#include "tests/support/JavaHostFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::JavaBridge;

// The program's wiring: the simulated host behind a recorder, its toasts drawn by the overlay.
class ToastUtilsTest : public skytest::EngineFixture {
 protected:
  // Singletons outlive a single test, so they are cleared before this one starts and again when it
  // ends.
  ToastUtilsTest() {
    SingletonRegistry::ResetAll();
    // The engine takes over both services; the fixture keeps plain pointers to look at them.
    overlay_ = Eng().AddService(std::make_unique<engine::ToastOverlay>());
    renderer_ = Eng().AddService(std::make_unique<engine::OffscreenRenderer>(720, 1280));
    host_->Toasts().SetPresenter([overlay = overlay_](const std::string& text) { overlay->Show(text); });
  }
  ~ToastUtilsTest() override {
    // The presenter holds a plain pointer to the overlay, so it is taken off before the rest of
    // the fixture is torn down.
    host_->Toasts().SetPresenter(nullptr);
    SingletonRegistry::ResetAll();
  }

  // Has to stay above the next two members: members are initialised in the order of declaration,
  // and both are copied from this one.
  skytest::JavaHost javaHost_{clock_};
  std::shared_ptr<host::SimulatedHost> host_ = javaHost_.host;
  std::shared_ptr<engine::RecordingJavaBackend> java_ = javaHost_.java;
  engine::ToastOverlay* overlay_;
  engine::OffscreenRenderer* renderer_;
};

TEST_F(ToastUtilsTest, TwoToastsInARowReachTheHostsToastClassAndShowOneAfterTheOther) {
  ToastUtils::show("金币不足");
  ToastUtils::show("位置不够啦");

  // Each toast: the activity from the engine's player class, a new toast object, toast(activity, msg).
  std::vector<std::string> calls;
  for (const auto& r : java_->Records()) calls.push_back(r.kind + " " + r.target + "." + r.method);
  // A record of a new object has no method name, so its entry ends in the dot that joins target
  // and method.
  const std::vector<std::string> once = {"field com.skyhull.engine.GamePlayer.currentActivity",
                                         "new com.Quorrin.util.ToastUtils.", "call com.Quorrin.util.ToastUtils.toast"};
  std::vector<std::string> twice = once;
  // The second toast repeats the full sequence: neither the activity nor the toast object is kept
  // from the first call.
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(calls, twice);
  const auto toasts = java_->Calls("toast", ToastUtils::kJavaClass);
  ASSERT_EQ(toasts.size(), 2u);
  EXPECT_EQ(toasts[0].argTypes, (std::vector<std::string>{"com.skyhull.app.GameActivity", "java.lang.String"}));
  // The host gets both texts at once; waiting for a turn on screen is the overlay's part.
  EXPECT_EQ(host_->Toasts().History(), (std::vector<std::string>{"金币不足", "位置不够啦"}));

  // On screen: the first now, the second once the first's time is up.
  Step();
  EXPECT_EQ(overlay_->Current(), "金币不足");
  renderer_->DrawFrame();
  // The white text on the toast's line, nothing above it.
  auto whiteOnLine = [&](int y) {
    // Counts the pixels of one row whose red value is above 200, which is how the white text shows
    // up.
    int white = 0;
    for (int x = 0; x < 720; ++x) white += renderer_->PixelAt(x, y).R8() > 200 ? 1 : 0;
    return white;
  };
  const int line = static_cast<int>(engine::ToastOverlay::kBottom);
  // Three rows are added up, so the check does not depend on a single row crossing the strokes of
  // the letters.
  EXPECT_GT(whiteOnLine(line) + whiteOnLine(line + 4) + whiteOnLine(line - 4), 5);
  EXPECT_EQ(whiteOnLine(line + 200), 0);
  // One long frame of the full display time: it ends the first toast and brings up the second in
  // the same step.
  Step(1, engine::ToastOverlay::kShowSeconds);
  EXPECT_EQ(overlay_->Current(), "位置不够啦");
}

TEST_F(ToastUtilsTest, AFailingBridgeIsLoggedAndTheCallerGoesOn) {
  // With no backend every call through the bridge fails, before anything can reach the host.
  JavaBridge::SetBackend(nullptr);
  // The failure must stay inside `show`: a toast is a side matter, and an exception here would
  // break off the caller's own work.
  EXPECT_NO_THROW(ToastUtils::show("领取成功"));
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "ToastUtils.show: the toast failed"), 1) << log_.Text();
  EXPECT_TRUE(host_->Toasts().History().empty());
}

TEST_F(ToastUtilsTest, DismissEmptiesTheInGamePanelAfterThreeSeconds) {
  // The scene's entry: the panel hidden under a canvas of its own.
  ASSERT_TRUE(GetScene().LoadSceneJson(engine::Json::parse(R"({"objects": [{"name": "ToastUtils", "components": [
      {"type": "UiRect"}, {"type": "Canvas", "sortingLayer": "Top", "sortingOrder": 200}, {"type": "CanvasScaler"},
      {"type": "ToastUtils", "Parent": "ToastUtils/Background/Parent", "Text": "ToastUtils/Background/Text",
       "Background": "ToastUtils/Background"}],
    "children": [{"name": "Background", "active": false, "components": [
        {"type": "UiRect", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 200],
         "sizeDelta": [480, 88]},
        {"type": "Image", "sprite": "UI/toast_bg", "raycastTarget": false}],
      "children": [
        {"name": "Parent", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1],
          "sizeDelta": [0, 0]}, {"type": "Text", "fontSize": 28, "raycastTarget": false}]},
        {"name": "Text", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1],
          "sizeDelta": [-80, -44]}, {"type": "Text", "fontSize": 28, "color": "#ffffff", "alignment": "MiddleCenter",
          "raycastTarget": false}]}]}]}]})"),
                                       "Scenes/ToastTest"))
      << log_.Text();
  ToastUtils& toast = *ToastUtils::Instance();
  // The panel is filled and shown by hand, because this test is about Dismiss alone.
  toast.Parent->SetText("提示");
  toast.Text->SetText("已领取");
  toast.Background->SetActive(true);
  // Only starts the wait. The texts and the panel stay as they are until enough frame time has
  // been stepped.
  toast.Dismiss();
  // 29 frames of 0.1 s are 2.9 s, just short of the three seconds; the two frames further down
  // make it 3.1 s. The margin on both sides keeps rounding of the frame times out of the result.
  Step(29, 0.1f);
  EXPECT_EQ(toast.Text->GetText(), "已领取");
  EXPECT_TRUE(toast.Background->ActiveSelf());
  Step(2, 0.1f);
  EXPECT_EQ(toast.Parent->GetText(), "");
  EXPECT_EQ(toast.Text->GetText(), "");
  // The text object is switched off itself, not just hidden by its inactive background, so showing
  // the panel again has to switch on both.
  EXPECT_FALSE(toast.Text->GetObject().ActiveSelf());
  EXPECT_FALSE(toast.Background->ActiveSelf());
}

}  // namespace
