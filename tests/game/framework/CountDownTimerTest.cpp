// Named countdowns: their end instants in the settings store, finishing, and what survives a run.
#include <gtest/gtest.h>

#include <string>

#include "game/framework/singleton/SingletonRegistry.h"
#include "game/framework/time/CountDownTimerManager.h"
#include "game/framework/time/TimeUtils.h"
#include "tests/game/framework/ZoneFixture.h"

namespace {

// The fixture's clock starts at 2023-11-15 06:13:20 in UTC+8.
constexpr const char* kNowText = "2023-11-15 06:13:20+08:00";

// The store and clock belong to the fixture and outlive Restart(), which drops only the
// singletons. A CountDownTimer reference taken before a Restart() must not be used after it.
class CountDownTimerTest : public skytest::ZoneFixture {
 protected:
  CountDownTimerManager& Timers() { return CountDownTimerManager::Instance(); }
  // A new run of the game on the same store: the timer objects are gone.
  void Restart() { SingletonRegistry::ResetAll(); }
};

TEST_F(CountDownTimerTest, ATimerWithoutStoredEndIsFinishedAtOnce) {
  CountDownTimer& timer = Timers().GetCountDownTimer(RegisterTimer::Skill_Crazy, true, 0);
  // Asking for a new timer already writes its key: the end is now plus the given seconds, here 0.
  EXPECT_EQ(store_->GetString("Skill_Crazy"), kNowText);
  EXPECT_EQ(timer.label(), "Skill_Crazy");
  EXPECT_TRUE(timer.isTemp());
  EXPECT_EQ(timer.duration(), 0);
  EXPECT_TRUE(timer.isFinish());
  EXPECT_EQ(timer.formatStr(), "00:00");
}

TEST_F(CountDownTimerTest, AResetRunsForItsSeconds) {
  CountDownTimer& timer = Timers().GetCountDownTimer(RegisterTimer::Skill_Laser, true, 0);
  ASSERT_TRUE(timer.isFinish());
  timer.reset(30);
  EXPECT_EQ(store_->GetString("Skill_Laser"), "2023-11-15 06:13:50+08:00");
  EXPECT_EQ(timer.duration(), 30);
  EXPECT_DOUBLE_EQ(timer.seconds(), 30);
  EXPECT_FALSE(timer.isFinish());
  clock_->AdvanceMs(29'999);
  EXPECT_FALSE(timer.isFinish());
  EXPECT_DOUBLE_EQ(timer.seconds(), 0.001);
  clock_->AdvanceMs(1);
  EXPECT_TRUE(timer.isFinish());
  clock_->AdvanceMs(1'500);
  // The remaining time is not clamped at zero; it goes on below it, 1.5 s past the end here.
  EXPECT_DOUBLE_EQ(timer.seconds(), -1.5);
}

TEST_F(CountDownTimerTest, FinishedStaysFinishedWhenTheClockGoesBackUntilTheNextReset) {
  CountDownTimer& timer = Timers().GetCountDownTimer("Gift", false, 0);
  timer.reset(10);
  timer.finish();
  EXPECT_EQ(store_->GetString("Gift"), kNowText);
  EXPECT_TRUE(timer.isFinish());
  // With the clock an hour back, the stored end lies ahead again and seconds() is positive.
  // isFinish() must therefore remember that the timer finished and not just compare times; only
  // reset() clears that.
  clock_->AdvanceSeconds(-3600);
  EXPECT_GT(timer.seconds(), 0);
  EXPECT_TRUE(timer.isFinish());
  timer.reset(30);
  EXPECT_FALSE(timer.isFinish());
}

TEST_F(CountDownTimerTest, RemainingTextShowsMinutesAndSeconds) {
  struct Case {
    float tick;
    int64_t elapsedMs;
    const char* text;
  };
  // Part seconds are cut off: 125 s less 0.9 s is 124.1 s, shown as 02:04. Whole hours are
  // dropped, so 3725 s (1 h 2 min 5 s) reads 02:05, and a timer past its end shows 00:00.
  const Case cases[] = {
      {125, 0, "02:05"}, {125, 900, "02:04"}, {60, 0, "01:00"},     {59.999f, 0, "00:59"},
      {600, 0, "10:00"}, {3599, 0, "59:59"},  {3725, 0, "02:05"},   {1, 0, "00:01"},
      {1, 1, "00:00"},   {0, 0, "00:00"},     {5, 65'000, "00:00"},
  };
  CountDownTimer& timer = Timers().GetCountDownTimer("Gift", false, 0);
  for (const Case& c : cases) {
    // Each reset counts from the current clock, so the time advanced by earlier cases does not add
    // up.
    timer.reset(c.tick);
    clock_->AdvanceMs(c.elapsedMs);
    EXPECT_EQ(timer.formatStr(), c.text) << c.tick << " s, " << c.elapsedMs << " ms later";
  }
}

TEST_F(CountDownTimerTest, OneTimerPerLabelAndRun) {
  CountDownTimer& first = Timers().GetCountDownTimer("Gift", false, 60);
  // The label already has a timer, so the temporary flag and the 5 seconds of this call are
  // ignored.
  CountDownTimer& again = Timers().GetCountDownTimer("Gift", true, 5);
  EXPECT_EQ(&first, &again);
  EXPECT_FALSE(again.isTemp());
  EXPECT_DOUBLE_EQ(again.seconds(), 60);
  EXPECT_EQ(&Timers().GetCountDownTimer(RegisterTimer::Skill_Twin, true, 0),
            &Timers().GetCountDownTimer("Skill_Twin", false, 0));
}

TEST_F(CountDownTimerTest, AStoredEndCarriesIntoTheNextRun) {
  Timers().GetCountDownTimer("Gift", false, 0).reset(90);
  Restart();
  clock_->AdvanceSeconds(30);
  // The stored end wins over the 0 seconds passed here: 90 - 30 leaves 60. Only the end is stored,
  // so the duration of 90 is not recovered.
  CountDownTimer& timer = Timers().GetCountDownTimer("Gift", false, 0);
  EXPECT_DOUBLE_EQ(timer.seconds(), 60);
  EXPECT_EQ(timer.duration(), 0);
  EXPECT_FALSE(timer.isFinish());
}

TEST_F(CountDownTimerTest, ADamagedStoredEndStartsOver) {
  // The last text is a valid date and time but has no UTC offset, and that too counts as damaged.
  for (const char* damaged : {"", "soon", "2023-11-15 06:13:20"}) {
    // Drops the timer object of the previous round; while it lives, it would be handed back
    // without taking its end from the damaged key.
    Restart();
    store_->SetString("Gift", damaged);
    CountDownTimer& timer = Timers().GetCountDownTimer("Gift", false, 20);
    EXPECT_DOUBLE_EQ(timer.seconds(), 20) << damaged;
    EXPECT_EQ(store_->GetString("Gift"), "2023-11-15 06:13:40+08:00");
  }
  EXPECT_EQ(log_.Count("\"Gift\" holds no end time"), 3);
}

TEST_F(CountDownTimerTest, DestroyDeletesOnlyTheKey) {
  EXPECT_FALSE(Timers().DestroyCountDownTimer("Gift"));
  CountDownTimer& timer = Timers().GetCountDownTimer(RegisterTimer::Skill_Twin, true, 0);
  timer.reset(45);
  EXPECT_TRUE(Timers().DestroyCountDownTimer(RegisterTimer::Skill_Twin));
  EXPECT_FALSE(store_->Has("Skill_Twin"));
  EXPECT_FALSE(Timers().DestroyCountDownTimer("Skill_Twin"));
  // The object keeps counting; asking for it again stores a new key but keeps the object.
  CountDownTimer& again = Timers().GetCountDownTimer(RegisterTimer::Skill_Twin, true, 0);
  // The object and the store now disagree: the timer still has 45 s left, while the new key holds
  // the present moment, from the 0 seconds passed in.
  EXPECT_EQ(&again, &timer);
  EXPECT_DOUBLE_EQ(again.seconds(), 45);
  EXPECT_EQ(store_->GetString("Skill_Twin"), kNowText);
}

TEST_F(CountDownTimerTest, TheEndOfTheGameDeletesOnlyTemporaryTimers) {
  Timers().GetCountDownTimer(RegisterTimer::Skill_Crazy, true, 0).reset(300);
  Timers().GetCountDownTimer(RegisterTimer::Skill_Laser, true, 0).reset(300);
  // Not temporary, so its key must survive: 06:13:20 plus 300 s is 06:18:20.
  Timers().GetCountDownTimer("Gift", false, 0).reset(300);
  Timers().OnDestroy();
  EXPECT_FALSE(store_->Has("Skill_Crazy"));
  EXPECT_FALSE(store_->Has("Skill_Laser"));
  EXPECT_EQ(store_->GetString("Gift"), "2023-11-15 06:18:20+08:00");
}

TEST_F(CountDownTimerTest, ARunKilledMidCooldownLeavesEverySkillReadyAfterTheNextStart) {
  for (const RegisterTimer skill : {RegisterTimer::Skill_Crazy, RegisterTimer::Skill_Twin, RegisterTimer::Skill_Laser})
    Timers().GetCountDownTimer(skill, true, 0).reset(600);
  Timers().GetCountDownTimer("Gift", false, 0).reset(600);
  // Killed: no OnDestroy. The next start cleans up before anything asks for a skill timer.
  Restart();
  clock_->AdvanceSeconds(10);
  // Without this step the stored ends would carry over, as for any timer, and each skill would
  // still have 590 s to wait.
  Timers().DeleteLeftoverTempTimers();
  for (const RegisterTimer skill : {RegisterTimer::Skill_Crazy, RegisterTimer::Skill_Twin, RegisterTimer::Skill_Laser})
    EXPECT_TRUE(Timers().GetCountDownTimer(skill, true, 0).isFinish()) << NameOf(skill);
  EXPECT_DOUBLE_EQ(Timers().GetCountDownTimer("Gift", false, 0).seconds(), 590);
}

TEST_F(CountDownTimerTest, AnEndInTheRepeatedHourOfAutumnReadsBackExactly) {
  // The clock below is set by way of 01:59:50, which occurs once that night, plus an hour, because
  // 02:59:50 occurs twice and would be ambiguous.
  UseZone(skytest::kCentralEurope);
  // 02:59:50 summer time; 20 s later the clocks have gone back to 02:00:10.
  clock_->SetNowSeconds(LocalSeconds(2024, 10, 27, 1, 59, 50) + 3600);
  Timers().GetCountDownTimer("Gift", false, 0).reset(20);
  // The offset tells the two 02:00:10 apart. Read as +02:00, the end would lie an hour earlier and
  // the timer would have -3580 s left instead of 20.
  EXPECT_EQ(store_->GetString("Gift"), "2024-10-27 02:00:10+01:00");
  Restart();
  EXPECT_DOUBLE_EQ(Timers().GetCountDownTimer("Gift", false, 0).seconds(), 20);
}

}  // namespace
