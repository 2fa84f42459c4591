// The testers' keyboard check: only in debug mode do keys A and B open explanation dialogs.
#include <gtest/gtest.h>

#include "game/framework/dialog/DialogStateManager.h"
#include "game/ui/ExplanationDlgState.h"
#include "tests/support/MainSceneFixture.h"

namespace {

class DemoTest : public skytest::MainSceneFixture {
 protected:
  void BootWithDebugMode(bool debug) {
    host::HostConfig config;
    config.debugMode = debug;
    java_.reset();  // the old host uninstalls itself: drop it before installing the new one
    java_ = std::make_unique<skytest::JavaHost>(clock_, config);
    Boot();
  }
  void Press(engine::KeyCode key) {
    Eng().GetInput().InjectKey(key, true);
    Step();
    Eng().GetInput().InjectKey(key, false);
    Step();
  }
};

TEST_F(DemoTest, KeysOpenTheExplanationDialogInDebugMode) {
  BootWithDebugMode(true);
  ASSERT_NE(GetScene().Find("Demo"), nullptr) << log_.Text();
  Press(engine::KeyCode::B);
  EXPECT_NE(DialogStateManager::CurrentStateAs<ExplanationDlgState>(), nullptr);
  Press(engine::KeyCode::A);  // queued behind the open dialog
  EXPECT_EQ(DialogStateManager::PendingDialogs().size(), 1u);
  DialogStateManager::Instance()->FireAction("DlgClose");
  Step(2);
  EXPECT_NE(DialogStateManager::CurrentStateAs<ExplanationDlgState>(), nullptr) << "the queued one opened";
  EXPECT_TRUE(DialogStateManager::PendingDialogs().empty());
}

TEST_F(DemoTest, WithoutDebugModeThereIsNoDemo) {
  BootWithDebugMode(false);
  EXPECT_EQ(GetScene().Find("Demo"), nullptr);
  Press(engine::KeyCode::B);
  EXPECT_EQ(DialogStateManager::CurrentState(), nullptr);
}

}  // namespace
