// The home screen on the real main scene: balances, the level badge, the stage's dots and bar, the
// feature locks, the sign-in button, the avatar and the view's event listeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/dialog/DialogStateManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/ShooterEventDefine.h"
#include "game/framework/persist/ShootGamePersistenDataHelper.h"
#include "game/framework/resource/StaticResourceManager.h"
#include "game/framework/state/ShootGameStateManager.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/economy/UserInfoManager.h"
#include "game/ui/HomeUIController.h"
#include "tests/support/MainSceneFixture.h"

namespace {

using engine::BigInteger;

// The order fixes the order of the groups in Locks(). The buttons open at stages 2, 3 and 5.
constexpr const char* kFeatures[] = {"btn_dailyTask", "btn_cow", "btn_freeSpinWheel"};

class HomeUIControllerTest : public skytest::MainSceneFixture {
 protected:
  // Passes on whether the current state handled the action, so a test can tell a refused action
  // from one that changed nothing.
  bool Fire(std::string_view action) { return ShootGameStateManager::Instance()->FireAction(action, {}); }
  void Post(std::string_view event) { EventManager::Instance().DispatchEvent(event); }
  std::string Text(const std::string& path) { return Object(path).GetComponent<engine::Text>()->GetText(); }
  engine::Image& Image(const std::string& path) { return *Object(path).GetComponent<engine::Image>(); }
  // Falls back to the name of the sprite that could not be found, so a test can compare names even
  // when no sprite is set on the image.
  static std::string SpriteOf(const engine::Image& image) {
    return image.GetSprite() ? image.GetSprite()->Name() : image.MissingSprite();
  }
  HomeUIController& View() { return *Object("OverlayCanvas").GetComponent<HomeUIController>(); }
  // The lit dots, one character a dot: "xx..." for two of five.
  std::string Dots() {
    std::string dots;
    // Follows the view's own list, so the string also checks the order in which the dots light up.
    for (const auto& point : View().img_level_points) {
      dots += SpriteOf(*point) == HomeUIController::kLevelPointActive ? 'x' : '.';
    }
    return dots;
  }
  // Per feature button, "G" for grey and "L" for its lock note shown: "GL GL -" for stage 2's.
  std::string Locks() {
    std::string locks;
    for (const char* name : kFeatures) {
      const std::string button = std::string("OverlayCanvas/HomeUI/") + name;
      // Grey means sharing the one grey material, so the pointers are compared, not the colours.
      const bool grey = Image(button).GetMaterial() == StaticResourceManager::Instance()->uiGrayMaterial;
      const bool note = Object(button + "/Lock").ActiveSelf();
      if (!locks.empty()) locks += ' ';
      locks += std::string(grey ? "G" : "") + (note ? "L" : "");
      // Grey and the note are recorded apart, so a button with just one of them reads "G" or "L"
      // and fails against both "GL" and "-".
      if (!grey && !note) locks += '-';
    }
    return locks;
  }
  bool SignInShown() { return Object("OverlayCanvas/HomeUI/BtnContinueLanding").ActiveSelf(); }
};

TEST_F(HomeUIControllerTest, BalancesShowInShortFormAfterEveryChange) {
  Boot();
  EXPECT_EQ(Text("OverlayCanvas/TopBar/CoinPill/Text"), "500") << "the starting coins, shown on entering";
  EXPECT_EQ(Text("OverlayCanvas/TopBar/DiamondPill/Text"), "0");
  struct Case {
    ItemID item;
    const char* add;
    const char* path;
    const char* shown;
  };
  // The additions pile up on the starting balance: 500 + 734 = 1234 shows as 1.23K, and 1233766
  // more makes 1235000, shown as 1.23M and not rounded up to 1.24M. Diamonds go from 0 to 999,
  // still in full, then to 13345, shown as 13.3K: three digits are kept.
  const Case cases[] = {
      {ItemID::Coin, "734", "OverlayCanvas/TopBar/CoinPill/Text", "1.23K"},
      {ItemID::Coin, "1233766", "OverlayCanvas/TopBar/CoinPill/Text", "1.23M"},
      {ItemID::Diamond, "999", "OverlayCanvas/TopBar/DiamondPill/Text", "999"},
      {ItemID::Diamond, "12346", "OverlayCanvas/TopBar/DiamondPill/Text", "13.3K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // No event is posted here: adding the item must be enough to refresh the text.
    ItemManager::Instance().AddItem(c.item, BigInteger::Parse(c.add));
    EXPECT_EQ(Text(c.path), c.shown);
  }
}

TEST_F(HomeUIControllerTest, TheLevelBadgeShowsTheHighestShipWithTwoDigits) {
  // Set before booting, so that the badge has to pick it up on entering, without a discovery
  // event.
  UserInfoManager::Instance().SetMaxLevel(3);
  Boot();
  EXPECT_EQ(Text("OverlayCanvas/TopBar/UserLevel"), "Lv.03") << "shown on entering the home screen";
  const std::pair<int, const char*> cases[] = {{5, "Lv.05"}, {12, "Lv.12"}, {50, "Lv.50"}};
  for (const auto& [level, shown] : cases) {
    // The new level is stored before the event goes out, because the event carries no level and
    // the view has to read the stored one.
    UserInfoManager::Instance().SetMaxLevel(level);
    Post(ShooterEventDefine::DISCOVER_NEW_SHIP);
    EXPECT_EQ(Text("OverlayCanvas/TopBar/UserLevel"), shown);
  }
}

TEST_F(HomeUIControllerTest, StageTextDotsAndBarFollowTheSavedLevel) {
  Boot();
  struct Case {
    LevelInfo level;
    const char* text;
    const char* dots;
    float bar;
  };
  // A dot is lit for every level up to the one being played.
  const Case cases[] = {
      {{3, 1}, "3 - 1", "x....", 0.0f}, {{3, 2}, "3 - 2", "xx...", 0.25f}, {{3, 5}, "3 - 5", "xxxxx", 1.0f},
      {{4, 1}, "4 - 1", "x....", 0.0f}, {{1, 3}, "1 - 3", "xxx..", 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Saving comes first, since the action is fired without arguments and the view takes the level
    // from the save.
    ShootGamePersistenDataHelper::SetLevelInfo(c.level);
    EXPECT_TRUE(Fire("UpdateLevel"));
    EXPECT_EQ(Text("OverlayCanvas/HomeUI/Stage/text_level"), c.text);
    EXPECT_EQ(Dots(), c.dots);
    EXPECT_FLOAT_EQ(View().progress_level->GetFillAmount(), c.bar);
  }
}

TEST_F(HomeUIControllerTest, FeatureButtonsAreGreyAndNotedUntilTheirStage) {
  Boot();
  struct Case {
    LevelInfo level;
    const char* locks;
  };
  // Stage 2 frees the first button, stage 3 the second and stage 5 the third; 4 - 5 still leaves
  // the third locked, because the stage decides and not the level within it.
  const Case cases[] = {
      {{1, 3}, "GL GL GL"},  {{2, 1}, "- GL GL"}, {{3, 1}, "- - GL"},  {{4, 5}, "- - GL"},
      {{5, 1}, "- - -"},     {{6, 2}, "- - -"},   {{2, 1}, "- GL GL"},  // back down: the grey comes back
      {{99, 1}, "GL GL GL"},  // a save naming no level: the battle plays stage 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.level.stage << "-" << c.level.level);
    ShootGamePersistenDataHelper::SetLevelInfo(c.level);
    EXPECT_TRUE(Fire("UpdateUnlockFeature"));
    EXPECT_EQ(Locks(), c.locks);
  }
}

TEST_F(HomeUIControllerTest, EnteringTheHomeScreenShowsTheSavedStagesLocks) {
  // Saved before booting and followed by no action, so the locks must come from entering the
  // screen alone.
  ShootGamePersistenDataHelper::SetLevelInfo({3, 2});
  Boot();
  EXPECT_EQ(Locks(), "- - GL");
}

TEST_F(HomeUIControllerTest, TheSignInButtonComesWithTheFifthShipLevel) {
  // One below the threshold, to pin the boundary between 4 and 5.
  UserInfoManager::Instance().SetMaxLevel(4);
  Boot();
  EXPECT_FALSE(SignInShown());
  Post(ShooterEventDefine::SHOW_LANDING_DIALOG);
  // The missing log line shows that the handler stopped at the level check, before it looked at
  // the sign-in state.
  EXPECT_EQ(log_.Count("==> continue landing has signed today"), 0) << "below level 5 nothing is asked";
  EXPECT_TRUE(DialogStateManager::PendingDialogs().empty());

  UserInfoManager::Instance().SetMaxLevel(5);
  Post(ShooterEventDefine::DISCOVER_NEW_SHIP);
  EXPECT_TRUE(SignInShown());
  // The same event now passes the level check and reaches the sign-in question, which the log line
  // proves, yet it still queues no dialog.
  Post(ShooterEventDefine::SHOW_LANDING_DIALOG);
  EXPECT_EQ(log_.Count("==> continue landing has signed today"), 1) << "no sign-in information to sign";
  EXPECT_TRUE(DialogStateManager::PendingDialogs().empty());

  // No discovery event follows the restart, so the button has to appear from the stored ship
  // level.
  Restart();
  EXPECT_TRUE(SignInShown()) << "shown on entering the home screen";
}

TEST_F(HomeUIControllerTest, AnyPlayerWithoutALoginSeesTheDefaultAvatar) {
  // A stored picture address alone must not replace the default avatar while there is no login.
  store_->SetString(UserInfoManager::WECHAT_USER_IMAGE_URL, "https://example.com/pic.png");
  Boot();
  engine::Image& avatar = Image("OverlayCanvas/TopBar/UserImage");
  EXPECT_EQ(SpriteOf(avatar), HomeUIController::kDefaultUserPic);
  // Puts a different picture in place, so that the next check passes only if the event's handler
  // really sets the default again.
  avatar.SetSprite("Altas/Ships/Ship10001");
  Post(ShooterEventDefine::UPDATE_USER_INFO);
  EXPECT_EQ(SpriteOf(avatar), HomeUIController::kDefaultUserPic);
}

TEST_F(HomeUIControllerTest, TheViewStopsListeningWhenItExits) {
  Boot();
  EventManager& events = EventManager::Instance();
  EXPECT_EQ(events.ListenerCount(ShooterEventDefine::DISCOVER_NEW_SHIP), 2);
  EXPECT_EQ(events.ListenerCount(ShooterEventDefine::SHOW_LANDING_DIALOG), 1);
  // Others may listen to this event too, so the count is remembered and the view's share is
  // checked as a difference of one.
  const size_t userInfo = events.ListenerCount(ShooterEventDefine::UPDATE_USER_INFO);
  EXPECT_GE(userInfo, 1u);

  View().OnExit();  // the view goes with its object
  // Gives the engine some frames to finish removing the object before the scene is searched for
  // it.
  Run(0.1f);
  EXPECT_EQ(GetScene().Find("OverlayCanvas"), nullptr);
  EXPECT_EQ(events.ListenerCount(ShooterEventDefine::DISCOVER_NEW_SHIP), 0);
  EXPECT_EQ(events.ListenerCount(ShooterEventDefine::SHOW_LANDING_DIALOG), 0);
  EXPECT_EQ(events.ListenerCount(ShooterEventDefine::UPDATE_USER_INFO), userInfo - 1);
  UserInfoManager::Instance().SetMaxLevel(6);
  Post(ShooterEventDefine::DISCOVER_NEW_SHIP);  // reaches no destroyed view
  Post(ShooterEventDefine::UPDATE_USER_INFO);
}

}  // namespace
