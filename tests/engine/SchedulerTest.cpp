// Delayed calls and coroutines on engine time, with exactly representable frame steps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"

namespace {

using engine::Coroutine;
using ::testing::ElementsAre;

// Steps the engine by hand and checks what the scheduler ran from the strings its callbacks append
// to calls. A test queues delayed calls or coroutines, advances time with Step, then compares the
// log or a counter. Steps and delays of 0.25 and 0.5 are exact in binary, so two quarter frames
// land exactly on a call due at 0.5 and no tolerance is needed. The callbacks write through
// references into the fixture or the test body.
class SchedulerTest : public skytest::EngineFixture {
 protected:
  engine::Scheduler& Sched() { return Eng().GetScheduler(); }
  std::vector<std::string> calls;
};

TEST_F(SchedulerTest, DelayedCallsFireAtTheirTimeInDueOrder) {
  auto& host = Sched().GlobalHost();
  // Queued ahead of the 0.25 call but expected after it, so due time decides first. The two calls
  // due at 0.5 must then keep the order they were queued in.
  Sched().Delay(host, 0.5f, [&] { calls.push_back("b@0.5"); });
  Sched().Delay(host, 0.25f, [&] { calls.push_back("a@0.25"); });
  Sched().Delay(host, 0.5f, [&] { calls.push_back("c@0.5"); });
  Step(1, 0.25f);
  EXPECT_THAT(calls, ElementsAre("a@0.25"));
  Step(1, 0.25f);
  EXPECT_THAT(calls, ElementsAre("a@0.25", "b@0.5", "c@0.5"));
}

TEST_F(SchedulerTest, NamedCallsCancelByNameAndRepeatWithoutBursts) {
  auto& host = Sched().GlobalHost();
  Sched().Delay(host, "close", 0.25f, [&] { calls.push_back("close"); });
  EXPECT_TRUE(Sched().IsPending(host, "close"));
  Sched().Cancel(host, "close");
  EXPECT_FALSE(Sched().IsPending(host, "close"));
  int ticks = 0;
  // Counted from zero, five ticks (0, 0.25, 0.5, 0.75, 1.0) are due by the end of the fourth
  // frame. The expected 4 means one tick per frame with no catching up.
  Sched().Repeat(host, "tick", 0.0f, 0.25f, [&] { ++ticks; });
  Step(4, 0.25f);
  EXPECT_EQ(ticks, 4);
  Step(1, 1.0f / 3.0f);  // a long frame fires once, not once per missed interval
  EXPECT_EQ(ticks, 5);
  // The cancelled call was due at 0.25, well within the time stepped, so it had its chance to
  // fire.
  EXPECT_TRUE(calls.empty());
}

TEST_F(SchedulerTest, ZeroDelayScheduledFromACallRunsNextFrame) {
  auto& host = Sched().GlobalHost();
  Sched().Delay(host, 0.0f, [&] {
    calls.push_back("first");
    // Already due when queued, from inside a running call. If it ran in the same pass, a call that
    // requeues itself with no delay would never let the frame end.
    Sched().Delay(host, 0.0f, [&] { calls.push_back("second"); });
  });
  Step();
  EXPECT_THAT(calls, ElementsAre("first"));
  Step();
  EXPECT_THAT(calls, ElementsAre("first", "second"));
}

TEST_F(SchedulerTest, ACallWhoseHostDiedIsDropped) {
  engine::SceneObject* view = GetScene().CreateObject("View");
  Sched().Delay(*view, 0.25f, [&] { calls.push_back("late"); });
  // The object dies before the call is due, and the two frames then go past 0.25.
  GetScene().Destroy(view);
  Step(2, 0.25f);
  EXPECT_TRUE(calls.empty());
}

Coroutine Sequence(std::vector<std::string>& out, const engine::Time& time) {
  // Cuts the time to four characters: 0.5 prints as "0.500000" and is logged as "0.50".
  out.push_back("start@" + std::to_string(time.TimeSinceStart()).substr(0, 4));
  co_await engine::WaitForSeconds(0.5f);
  out.push_back("waited@" + std::to_string(time.TimeSinceStart()).substr(0, 4));
  co_await engine::NextFrame();
  out.push_back("frame@" + std::to_string(time.TimeSinceStart()).substr(0, 4));
}

Coroutine Outer(std::vector<std::string>& out, const engine::Time& time) {
  out.push_back("outer");
  co_await Sequence(out, time);
  out.push_back("outer-end@" + std::to_string(time.TimeSinceStart()).substr(0, 4));
}

TEST_F(SchedulerTest, CoroutinesRunToTheirFirstWaitAndResumeOnEngineTime) {
  Sched().StartCoroutine(Sched().GlobalHost(), Outer(calls, Eng().GetTime()));
  // No frame has been stepped yet, so StartCoroutine itself ran the outer body and the nested one
  // up to its first wait.
  EXPECT_THAT(calls, ElementsAre("outer", "start@0.00"));
  Step(1, 0.25f);
  EXPECT_EQ(calls.size(), 2u);
  Step(1, 0.25f);  // t = 0.5
  EXPECT_THAT(calls, ElementsAre("outer", "start@0.00", "waited@0.50"));
  Step(1, 0.25f);  // t = 0.75: the nested one ends and the outer goes on at once
  EXPECT_THAT(calls, ElementsAre("outer", "start@0.00", "waited@0.50", "frame@0.75", "outer-end@0.75"));
  EXPECT_EQ(Sched().RunningCoroutines(), 0u);
}

TEST_F(SchedulerTest, WaitUntilIsTestedOncePerFrameAndAThrowingCoroutineIsLogged) {
  bool open = false;
  // The flag and the log come in as parameters because a coroutine keeps those in its frame.
  // Captures would live in the lambda object, a temporary that is gone after this statement.
  Sched().StartCoroutine(Sched().GlobalHost(), [](bool& flag, std::vector<std::string>& out) -> Coroutine {
    co_await engine::WaitUntil([&flag] { return flag; });
    out.push_back("open");
    throw std::runtime_error("broken step");
  }(open, calls));
  Step(3);
  EXPECT_TRUE(calls.empty());
  open = true;
  Step();
  EXPECT_THAT(calls, ElementsAre("open"));
  // The exception ends the coroutine: it must leave the running count and reach the log, not
  // escape from Step.
  EXPECT_EQ(Sched().RunningCoroutines(), 0u);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "coroutine failed: broken step"), 1);
}

TEST_F(SchedulerTest, DisablingTheHostBehaviourStopsItsCoroutinesButNotItsDelayedCalls) {
  engine::SceneObject* o = GetScene().CreateObject("Host");
  auto* r = o->AddComponent<skytest::Recorder>();
  r->StartCoroutine([](std::vector<std::string>& out) -> Coroutine {
    co_await engine::WaitForSeconds(0.25f);
    out.push_back("coroutine");
  }(calls));
  r->Invoke("later", 0.25f, [&] { calls.push_back("invoke"); });
  // Both are due at 0.25 on the same host, so disabling it before time moves shows which of them
  // depends on it being enabled.
  r->SetEnabled(false);
  Step(2, 0.25f);
  EXPECT_THAT(calls, ElementsAre("invoke"));
  skytest::Recorder::Take();
}

}  // namespace
