// The testers' switches, the channel flag and the platform flags: what the Android side reports through
// the bridge, and what the stored switches and overrides give.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/framework/debug/DebugHelper.h"
#include "game/framework/platform/ChannelManager.h"
#include "game/framework/platform/Platform.h"
#include "tests/support/JavaHostFixture.h"
#include "tests/support/GameFixture.h"

namespace {

class DebugHelperTest : public skytest::GameFixture {
 protected:
  // Looks the singleton up on each call instead of keeping a reference, because a test below
  // resets the registry between rounds.
  DebugHelper& Debug() { return DebugHelper::Instance(); }
};

TEST_F(DebugHelperTest, DebugModeAndChannelComeFromTheAppsBridgeHelper) {
  struct Case {
    bool debugMode, gdt;
    const char* debugLine;
    const char* gdtLine;
  };
  // The two flags are opposites in both rounds, so reading one in place of the other fails either
  // way.
  for (const Case& c : {Case{true, false, "==> DebugMode : True", "==> isGDT : False"},
                        Case{false, true, "==> DebugMode : False", "==> isGDT : True"}}) {
    SCOPED_TRACE(c.debugLine);
    // Each round starts from fresh singletons and an empty log; otherwise the counts of 1 would
    // include lines from the round before.
    SingletonRegistry::ResetAll();
    log_.Clear();
    host::HostConfig config;
    config.debugMode = c.debugMode;
    config.gdtChannel = c.gdt;
    // The host has to be in place before both Init() calls, which read the flags through it. It
    // lives until the end of the round.
    skytest::JavaHost java(clock_, config);
    Debug().Init();
    ChannelManager::Instance().Init();
    EXPECT_EQ(Debug().enableDebug, c.debugMode);
    EXPECT_EQ(ChannelManager::Instance().IsGDT, c.gdt);
    EXPECT_EQ(log_.Count(engine::LogLevel::Info, c.debugLine), 1) << log_.Text();
    EXPECT_EQ(log_.Count(engine::LogLevel::Info, c.gdtLine), 1) << log_.Text();
  }
}

TEST_F(DebugHelperTest, WithoutTheJavaSideDebuggingStaysOff) {
  // Starting from true proves that Init() writes the flag: false below can't be a default left
  // untouched.
  Debug().enableDebug = true;
  Debug().Init();
  ChannelManager::Instance().Init();
  EXPECT_FALSE(Debug().enableDebug);
  EXPECT_FALSE(ChannelManager::Instance().IsGDT);
  // No JavaHost is made in this test. Init() logs one error for that, still finishes, and reports
  // the mode as False.
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "DebugHelper.Init"), 1);
  EXPECT_TRUE(log_.Contains("==> DebugMode : False"));
}

TEST_F(DebugHelperTest, StoredSwitchesAreOnOnlyForTheIntOneAndReadingWritesNothing) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    bool on;
  };
  // The 2 shows that the stored value is compared with 1, not tested for being nonzero.
  const Case cases[] = {{"missing", std::nullopt, false}, {"1", 1, true}, {"0", 0, false}, {"2", 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's keys, so that "missing" really has none.
    store_->DeleteAll();
    if (c.stored) {
      store_->SetInt("DEBUG_STATE", *c.stored);
      store_->SetInt("DEBUG_STATE_HOME_NEW_UI", *c.stored);
    }
    EXPECT_EQ(Debug().isDebug(), c.on);
    EXPECT_EQ(Debug().IsHomeNewUI(), c.on);
    // Checked after the getters ran: a getter that stored its default would make the key appear in
    // the "missing" case.
    EXPECT_EQ(store_->Has("DEBUG_STATE"), c.stored.has_value());
    EXPECT_EQ(store_->Has("DEBUG_STATE_HOME_NEW_UI"), c.stored.has_value());
  }
  Debug().SetIsDebug(true);
  Debug().SetIsHomeNewUI(false);
  EXPECT_EQ(store_->GetInt("DEBUG_STATE"), 1);
  EXPECT_EQ(store_->GetInt("DEBUG_STATE_HOME_NEW_UI"), 0);
}

TEST_F(DebugHelperTest, TuningOverridesApplyOnlyWhileDebugIsOnAndPositive) {
  struct Case {
    const char* name;
    bool debug;
    int value;
    int limit12, limit10, less5, less3, less6, less7, videos;
  };
  // 40 lies above every built-in limit, so an applied override can't be mistaken for a default. 0
  // and -2 both fall back, for example to 12 for getLimitLevel12() and to 0 for the video count.
  const Case cases[] = {
      {"debug off", false, 40, 12, 10, 5, 3, 6, 7, 0},
      {"debug on, overrides set", true, 40, 40, 40, 40, 40, 40, 40, 40},
      {"debug on, overrides 0", true, 0, 12, 10, 5, 3, 6, 7, 0},
      {"debug on, overrides negative", true, -2, 12, 10, 5, 3, 6, 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DebugHelper& d = Debug();
    d.SetIsDebug(c.debug);
    // All seven fields get the same value, so differing results can only come from each getter's
    // own default.
    d.mLimitLevel12 = d.mLimitLevel10 = d.mLessThan5 = d.mLessThan3 = d.mLessThan6 = d.mLessThan7 = d.mWatchVideoCount =
        c.value;
    EXPECT_EQ(d.getLimitLevel12(), c.limit12);
    EXPECT_EQ(d.getLimitLevel10(), c.limit10);
    EXPECT_EQ(d.getLessThan5(), c.less5);
    EXPECT_EQ(d.getLessThan3(), c.less3);
    EXPECT_EQ(d.getLessThan6(), c.less6);
    EXPECT_EQ(d.getLessThan7(), c.less7);
    EXPECT_EQ(d.getWatchVideoCount(), c.videos);
  }
}

TEST(PlatformTest, TheDesktopProgramTakesThePhonesPaths) {
  // Editor is false as well, so code that branches on it takes the same side here as on a phone.
  EXPECT_FALSE(Platform::Editor);
  EXPECT_FALSE(Platform::Android);
  EXPECT_FALSE(Platform::IOS);
}

}  // namespace
