// The frame: the time cap, and when the settings store is committed.
#include <gtest/gtest.h>

#include "engine/platform/MemorySettingsStore.h"
#include "tests/support/EngineFixture.h"

namespace {

class EngineTickTest : public skytest::EngineFixture {};

TEST_F(EngineTickTest, FrameTimeIsCappedButRealTimeIsNot) {
  // One frame of two seconds: the real-time clock takes all of it, while the game clock advances
  // by the cap, about 1/3 s.
  Step(1, 2.0f);
  EXPECT_FLOAT_EQ(Eng().GetTime().DeltaTime(), engine::Time::kMaxDeltaTime);
  EXPECT_DOUBLE_EQ(Eng().GetTime().RealTimeSinceStart(), 2.0);
  EXPECT_NEAR(Eng().GetTime().TimeSinceStart(), 1.0 / 3.0, 1e-6);
  // Negative time counts as 0, yet the frame is still counted.
  Step(1, -1.0f);
  EXPECT_EQ(Eng().GetTime().DeltaTime(), 0.0f);
  EXPECT_EQ(Eng().GetTime().FrameCount(), 2);
}

TEST_F(EngineTickTest, SettingsAreSavedEveryFrameAtPauseAndAtQuit) {
  auto store = std::make_shared<engine::MemorySettingsStore>();
  Eng().SetSettings(store);
  Step(3);
  EXPECT_EQ(store->SaveCount(), 3);
  // Pausing saves at once, without waiting for a frame; resuming adds no save.
  Eng().SetAppPaused(true);
  EXPECT_EQ(store->SaveCount(), 4);
  Eng().SetAppPaused(false);
  EXPECT_EQ(store->SaveCount(), 4);
  Eng().Quit();
  // A lower bound, since quitting may save more than once; the exact count is then taken as the
  // baseline for the last check.
  EXPECT_GE(store->SaveCount(), 5);
  const int afterQuit = store->SaveCount();
  Step();  // a quit engine runs no more frames
  EXPECT_EQ(store->SaveCount(), afterQuit);
}

}  // namespace
