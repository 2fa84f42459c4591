// Tween timing, loops, sequences and kill-by-target, with exactly representable frame steps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using ::testing::ElementsAre;

// The tests start tweens on one object, step the engine by quarter seconds and compare its
// position or scale after each stretch. Callbacks append to a shared list of events, which shows
// both whether they ran and in what order. Quarter seconds add up exactly in binary floating
// point, so many results can be compared without a tolerance. A separate parameterised test checks
// the easing curves alone, at points with known values.
class TweenTest : public skytest::EngineFixture {
 protected:
  void SetUp() override { object = GetScene().CreateObject("Tweened"); }
  engine::Transform& T() { return object->GetTransform(); }
  float X() const { return object->GetTransform().LocalPosition().x; }
  engine::SceneObject* object = nullptr;
  std::vector<std::string> events;
};

TEST_F(TweenTest, LinearMoveAdvancesWithFrameTimeAndEndsExactly) {
  Tweens::LocalMoveX(T(), 8.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { events.push_back("done"); });
  std::vector<float> xs;
  for (int i = 0; i < 5; ++i) {
    Step(1, 0.25f);
    xs.push_back(X());
  }
  // 8 units in one second is 2 per step. The fifth step comes after the end and must neither
  // overshoot nor complete a second time.
  EXPECT_THAT(xs, ElementsAre(2.0f, 4.0f, 6.0f, 8.0f, 8.0f));
  EXPECT_THAT(events, ElementsAre("done"));
  EXPECT_EQ(Eng().GetTweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenTheDelayEnds) {
  Tweens::LocalMoveX(T(), 10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
  Step(1, 0.25f);
  T().SetLocalPosition({6, 0, 0});  // moved during the delay: the tween starts from here
  Step(1, 0.25f);
  // Two steps use up the delay of 0.5 s, so the move has only just begun and x is still 6.
  EXPECT_FLOAT_EQ(X(), 6.0f);
  Step(1, 0.25f);
  // Half of the 0.5 s move has passed: 6 + (10 - 6) / 2 = 8.
  EXPECT_FLOAT_EQ(X(), 8.0f);
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForthAndCountSteps) {
  int steps = 0;
  Tweens::LocalMoveX(T(), 4.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] {
    ++steps;
  });
  std::vector<float> xs;
  for (int i = 0; i < 6; ++i) {
    Step(1, 0.25f);
    xs.push_back(X());
  }
  // A loop lasts two steps: up to 4, back to 0, and up to 4 again. An odd number of yoyo loops
  // therefore finishes at the end value.
  EXPECT_THAT(xs, ElementsAre(2.0f, 4.0f, 2.0f, 0.0f, 2.0f, 4.0f));
  EXPECT_EQ(steps, 3);
}

TEST_F(TweenTest, RestartLoopForeverKeepsRunningUntilKilledByTarget) {
  Tweens::LocalMoveX(T(), 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
  Step(9, 0.25f);
  // Nine steps make 2.25 s, which is four whole loops of 0.5 s and half of the fifth.
  EXPECT_FLOAT_EQ(X(), 0.5f);
  // Kill returns how many tweens it stopped, and without the complete flag the value stays where
  // it was.
  EXPECT_EQ(Tweens::Kill(T()), 1);
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(X(), 0.5f);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsOnComplete) {
  Tweens::Scale(T(), 3.0f, 1.0f).OnComplete([&] { events.push_back("done"); });
  Step(1, 0.25f);
  Tweens::Kill(T(), true);
  EXPECT_EQ(T().LocalScale(), (engine::Vector3{3, 3, 3}));
  EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(TweenTest, SequenceAppendsJoinsIntervalsAndCallbacksInTimelineOrder) {
  engine::SceneObject* other = GetScene().CreateObject("Other");
  auto seq = Tweens::NewSequence(*object);
  // The timeline runs as follows: x and the joined y both start at 0 s, the callback sits at 0.5
  // s, the interval lasts until 0.75 s and the way back until 1 s. Join shares the start of the
  // step before it, and the shorter y move does not shorten that step.
  seq.Append(Tweens::LocalMoveX(T(), 1.0f, 0.5f).SetEase(Ease::Linear))
      .Join(Tweens::LocalMoveY(other->GetTransform(), 2.0f, 0.25f).SetEase(Ease::Linear))
      .AppendCallback([&] { events.push_back("mid@" + std::to_string(X())); })
      .AppendInterval(0.25f)
      .Append(Tweens::LocalMoveX(T(), 0.0f, 0.25f).SetEase(Ease::Linear))
      .OnComplete([&] { events.push_back("end"); });
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(X(), 0.5f);
  EXPECT_FLOAT_EQ(other->GetTransform().LocalPosition().y, 2.0f);
  Step(1, 0.25f);
  // The callback must see x already at its end value of 1; std::to_string prints it with six
  // decimals.
  EXPECT_THAT(events, ElementsAre("mid@1.000000"));
  Step(1, 0.25f);  // interval
  EXPECT_FLOAT_EQ(X(), 1.0f);
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_THAT(events, ElementsAre("mid@1.000000", "end"));
  EXPECT_EQ(Eng().GetTweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, ATweenWhoseTargetDiesStopsWithoutCallbacks) {
  Tweens::LocalMoveX(T(), 1.0f, 0.5f).OnComplete([&] { events.push_back("done"); }).OnKill([&] {
    events.push_back("kill");
  });
  // The object pointer must not be used after this. Neither OnComplete nor OnKill may run, as such
  // callbacks could reach for the dead target.
  GetScene().Destroy(object);
  Step(4, 0.25f);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Eng().GetTweens().ActiveCount(), 0u);
}

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter of a
// failing case.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << static_cast<int>(c.ease) << " at " << c.t; }

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, KnownPoints) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-5f);
}

// The back curves leave the 0 to 1 range on purpose, and OutBack mirrors InBack: 1 - (-0.0876975)
// = 1.0876975. Case names use the index because test names must be unique and cannot hold
// characters such as a decimal point.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InSine, 0.5f, 0.29289322f},
                      EaseCase{Ease::OutSine, 0.5f, 0.70710678f}, EaseCase{Ease::InOutSine, 0.25f, 0.14644661f},
                      EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                      EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                      EaseCase{Ease::OutBounce, 0.5f, 0.765625f}, EaseCase{Ease::InExpo, 0.5f, 0.03125f},
                      EaseCase{Ease::OutElastic, 0.0f, 0.0f}, EaseCase{Ease::OutElastic, 1.0f, 1.0f},
                      EaseCase{Ease::InBack, 1.0f, 1.0f}, EaseCase{Ease::OutBack, 0.0f, 0.0f}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
