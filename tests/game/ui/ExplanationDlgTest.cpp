// The explanation dialog in the real scene: its texts, its actions, and how dialogs look on screen
// when they open, stack and close (the picture is written to dialogs.png in the test's folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/framework/GameController.h"
#include "game/framework/dialog/DialogStateManager.h"
#include "game/ui/ExplanationDlgState.h"
#include "tests/support/MainSceneFixture.h"

namespace {

class ExplanationDlgTest : public skytest::MainSceneFixture {
 protected:
  ExplanationDlgTest() {
    Boot();
    dialogs_ = DialogStateManager::Instance();
  }
  static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
  // Brightness of the last drawn frame at a screen point.
  int Brightness(int x, int y) const {
    const engine::Color c = renderer_->PixelAt(x, y);
    return c.R8() + c.G8() + c.B8();
  }

  DialogStateManager* dialogs_ = nullptr;
};

TEST_F(ExplanationDlgTest, ShowsTheGivenTitleAndTextOrItsOwn) {
  auto plain = dialogs_->OpenDialog<ExplanationDlgState>();
  ASSERT_NE(plain->DialogController.Get(), nullptr) << log_.Text();
  EXPECT_EQ(TextOf(plain->DialogController->title), "说明");
  EXPECT_FALSE(TextOf(plain->DialogController->content).empty());

  auto given = dialogs_->OpenDialog<ExplanationDlgState>(std::vector<std::string>{"规则", "合成两艘同级战舰"});
  EXPECT_EQ(TextOf(given->DialogController->title), "规则");
  EXPECT_EQ(TextOf(given->DialogController->content), "合成两艘同级战舰");
  EXPECT_EQ(log_.Count("OnEnter"), 2);
}

TEST_F(ExplanationDlgTest, ClosesOnDlgCloseAndOnlyLogsOtherActions) {
  auto below = dialogs_->OpenDialog<ExplanationDlgState>();
  auto top = dialogs_->OpenDialog<ExplanationDlgState>();
  top->DialogController->TestFireAction();
  // Both dialogs were asked, the top one first; neither knows "GameOver".
  EXPECT_EQ(log_.Count(engine::LogLevel::Info, "GameOver"), 2);
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "GameOver  not exist in current dialog"), 2);
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "GameOver not handled"), 1);
  EXPECT_EQ(DialogStateManager::CurrentState(), top);

  EXPECT_TRUE(dialogs_->FireAction("DlgClose"));
  EXPECT_EQ(DialogStateManager::CurrentState(), below);
  EXPECT_EQ(log_.Count("OnExit"), 1);
  EXPECT_EQ(log_.Count("OnResume"), 1);
}

TEST_F(ExplanationDlgTest, DialogsOpenStackAndCloseOnScreen) {
  // The battle stands still, so that only the dialogs change the picture.
  GameController::Instance()->Pause(true);
  renderer_->DrawFrame();
  const int homeTopBar = Brightness(360, 1200);
  const int homeFeature = Brightness(72, 970);

  dialogs_->OpenDialog<ExplanationDlgState>(std::vector<std::string>{"第一层", "下面的弹窗"});
  Run(0.5f);
  auto top = dialogs_->OpenDialog<ExplanationDlgState>(std::vector<std::string>{"第二层", "盖在上面的弹窗"});
  // The second panel sits lower, so that both show.
  top->Dialog->GetTransform().Find("Panel")->SetLocalPosition({0, -160, 0});
  Run(0.5f);
  renderer_->DrawFrame();
  const auto file = std::filesystem::current_path() / "dialogs.png";
  std::string error;
  ASSERT_TRUE(renderer_->SavePng(file.string(), error)) << error;
  RecordProperty("picture", file.string());

  EXPECT_LT(Brightness(360, 1200), homeTopBar) << "the masks darken the home screen";
  EXPECT_LT(Brightness(72, 970), homeFeature);
  // The top panel's pale content area, under its texts.
  EXPECT_GT(Brightness(200, 520), 500);

  dialogs_->FireAction("DlgClose");
  dialogs_->FireAction("DlgClose");
  Run(1.0f);
  renderer_->DrawFrame();
  EXPECT_EQ(Brightness(360, 1200), homeTopBar) << "the home screen is back as it was";
  EXPECT_EQ(Brightness(72, 970), homeFeature);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0) << log_.Text();
}

}  // namespace
