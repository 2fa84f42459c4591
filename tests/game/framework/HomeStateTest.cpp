// The home state's game actions on the real home screen, and leaving the game state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/dialog/DialogStateManager.h"
#include "game/framework/state/ShootGameStateManager.h"
#include "game/gameplay/shooter/LevelManager.h"
#include "game/ui/ExplanationDlgState.h"
#include "tests/support/MainSceneFixture.h"

namespace {

// Fires named actions at the home state through the game state manager and reads the results from
// the scene's own objects, the log and the host's toasts. The constructor boots the scene first
// and then keeps the manager, which the tests reach through one short helper. An action answers
// true when the state handled it, even if all it did was refuse with a toast. The last test closes
// the game state itself, after which actions have no receiver.
class HomeStateTest : public skytest::MainSceneFixture {
 protected:
  HomeStateTest() {
    Boot();
    game_ = ShootGameStateManager::Instance();
  }
  // The payload's type depends on the action: a number or numeric text for coins, a bool to show
  // or hide, a float for a fill. Actions without data send an empty value.
  bool Fire(std::string_view action, const BoxedValue& data = {}) { return game_->FireAction(action, data); }

  ShootGameStateManager* game_ = nullptr;
};

TEST_F(HomeStateTest, RedPacketCoinsShowInYuanWithAtMostTwoDecimals) {
  struct Case {
    BoxedValue count;
    const char* shown;
  };
  // The count is divided by 10000, rounded to two decimals and stripped of trailing zeros. 987654
  // gives 98.7654 and shows 98.77, so it is not cut off; 15 gives 0.0015 and shows plain 0.
  const Case cases[] = {{12345, "1.23元"}, {10000, "1元"}, {5000, "0.5元"},
                        {0, "0元"},        {15, "0元"},    {"987654", "98.77元"}};
  const auto& text = *Object("OverlayCanvas/TopBar/RedpacketPill/Text").GetComponent<engine::Text>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_TRUE(Fire("UpdateRedpacketCoin", c.count));
    EXPECT_EQ(text.GetText(), c.shown);
  }
  EXPECT_EQ(log_.Count("UpdateRedpacketCoin111"), 6);
}

TEST_F(HomeStateTest, TheBossBarFollowsTheBossesLife) {
  engine::SceneObject& bar = Object("OverlayCanvas/HomeUI/BossBloodBar");
  const auto& fill = *Object("OverlayCanvas/HomeUI/BossBloodBar/BossBloodProgress").GetComponent<engine::Image>();
  EXPECT_FALSE(bar.ActiveSelf());
  EXPECT_TRUE(Fire("ShowBossBlood", true));
  EXPECT_TRUE(bar.ActiveSelf());
  EXPECT_TRUE(Fire("UpdateBossBlood", 0.4f));
  EXPECT_FLOAT_EQ(fill.GetFillAmount(), 0.4f);
  EXPECT_TRUE(Fire("ShowBossBlood", false));
  EXPECT_FALSE(bar.ActiveSelf());
}

TEST_F(HomeStateTest, TheBossWarningShowsForTwoAndAHalfSeconds) {
  engine::SceneObject& warning = Object("OverlayCanvas/HomeUI/BossComingAnim");
  EXPECT_TRUE(Fire("ShowBossComing"));
  EXPECT_TRUE(warning.ActiveSelf());
  // The two runs bracket the limit: at 2.4 s the warning must still be up, at 2.6 s it must be
  // gone.
  Run(2.4f);
  EXPECT_TRUE(warning.ActiveSelf());
  Run(0.2f);
  EXPECT_FALSE(warning.ActiveSelf());
}

TEST_F(HomeStateTest, ActionsTheHomeStateDoesNotHandleAreLoggedAndRefused) {
  for (const char* action : {"EndSkill", "UpdateSkill", "NoSuchAction"}) {
    SCOPED_TRACE(action);
    EXPECT_FALSE(Fire(action));
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, std::string(action) + " not handled"), 1);
  }
}

TEST_F(HomeStateTest, FeatureButtonsSayFromWhichStageTheyOpen) {
  struct Case {
    LevelInfo level;
    const char* action;
    const char* toast;  // nullptr: past its stage, no toast
  };
  // Only the stage counts, not the level within it: 2-5 is still too early for a feature of stage
  // 3, while 2-1 already opens the tasks of stage 2.
  const Case cases[] = {
      {{1, 1}, "ShowTaskDialog", "第2关开启任务系统"},
      {{1, 1}, "ShowFighterPage", "第3关开启晶犀系统"},
      {{1, 1}, "ShowFreeSpinWheel", "第5关开启转盘系统"},
      {{2, 1}, "ShowTaskDialog", nullptr},
      {{2, 5}, "ShowFighterPage", "第3关开启晶犀系统"},
      {{4, 5}, "ShowFreeSpinWheel", "第5关开启转盘系统"},
      {{5, 1}, "ShowFighterPage", nullptr},
      {{5, 1}, "ShowFreeSpinWheel", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.action << " at " << c.level.stage << "-" << c.level.level);
    LevelManager::Instance()->StartLevel(c.level);
    // The toast history grows over all cases, so the size before the action marks where this
    // case's own toasts begin.
    const size_t before = java_->host->Toasts().History().size();
    EXPECT_TRUE(Fire(c.action)) << "handled also when the gate only shows its toast";
    const std::vector<std::string> toasts = java_->host->Toasts().History();
    const std::vector<std::string> shown(toasts.begin() + static_cast<std::ptrdiff_t>(before), toasts.end());
    EXPECT_EQ(shown, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
  }
}

TEST_F(HomeStateTest, LeavingTheGameStateClosesTheTopDialogOnly) {
  DialogStateManager& dialogs = *DialogStateManager::Instance();
  auto below = dialogs.OpenDialog<ExplanationDlgState>();
  auto top = dialogs.OpenDialog<ExplanationDlgState>();
  // Taken before the close, so that the test follows the view itself and does not depend on what
  // the closed state still holds.
  engine::Ref<engine::SceneObject> topView = top->Dialog;
  EXPECT_TRUE(Fire("Close"));
  EXPECT_EQ(GameStateManager::CurrentState(), nullptr);
  EXPECT_EQ(DialogStateManager::CurrentState(), below) << "the covered dialog is back on top";
  EXPECT_NE(below->Dialog.Get(), nullptr);
  // The view is checked only after a second, which leaves time for the closing to finish.
  Run(1.0f);
  EXPECT_FALSE(topView) << "the closed dialog's view went with it";
  EXPECT_FALSE(Fire("ShowBossComing")) << "no game state is left to handle actions";
}

}  // namespace
