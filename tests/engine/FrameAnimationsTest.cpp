// Code-driven animations on the tweens' clock: when they first move, how they stop, and the chain of
// tween steps they compute against a real sequence.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/tween/FrameAnimations.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenMath.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::FrameAnimations;
using engine::Tweens;

// Records the frame times it gets; ends after `frames` of them.
class Probe : public FrameAnimations::Animated {
 public:
  explicit Probe(int frames = 1000) : frames_(frames) {}
  std::vector<float> deltas;

 protected:
  bool Advance(float delta) override {
    deltas.push_back(delta);
    return static_cast<int>(deltas.size()) < frames_;
  }

 private:
  int frames_;
};

class FrameAnimationsTest : public skytest::EngineFixture {
 protected:
  FrameAnimations animations;
};

TEST_F(FrameAnimationsTest, AStartedAnimationGetsEachFrameTimeUntilItEndsOrStops) {
  Probe ending(2);
  Probe stopped;
  animations.Start(ending);
  animations.Start(stopped);
  animations.Start(stopped);  // a second start changes nothing
  EXPECT_EQ(animations.Count(), 2u);
  Step(1, 0.25f);
  Step(1, 0.0625f);
  animations.Stop(stopped);
  Step(1, 0.125f);
  EXPECT_EQ(ending.deltas, (std::vector<float>{0.25f, 0.0625f}));
  EXPECT_EQ(stopped.deltas, (std::vector<float>{0.25f, 0.0625f}));
  EXPECT_FALSE(ending.IsAnimating());
  EXPECT_EQ(animations.Count(), 0u);
  {
    Probe gone;
    animations.Start(gone);
  }  // destroyed while running
  Step(1, 0.25f);
  EXPECT_EQ(animations.Count(), 0u);
  // Every tween dies when the engine quits; a later start brings a new ticker.
  Eng().GetTweens().KillAll();
  animations.Start(stopped);
  Step(1, 0.25f);
  EXPECT_EQ(stopped.deltas.back(), 0.25f);
}

TEST_F(FrameAnimationsTest, OneStartedWhileTheTweensStepFirstMovesInTheNextFrameLikeATween) {
  engine::SceneObject* object = GetScene().CreateObject("Host");
  // Tweens whose callbacks start animations, both before and after the ticker among the tweens.
  Probe early;
  Probe late;
  Probe first;
  Tweens::Empty(*object, 0.1f).OnComplete([&] { animations.Start(early); });
  animations.Start(first);
  Tweens::Empty(*object, 0.1f).OnComplete([&] { animations.Start(late); });
  Step(1, 0.125f);
  EXPECT_TRUE(early.deltas.empty());
  EXPECT_TRUE(late.deltas.empty());
  Step(1, 0.25f);
  EXPECT_EQ(early.deltas, (std::vector<float>{0.25f}));
  EXPECT_EQ(late.deltas, (std::vector<float>{0.25f}));
  EXPECT_EQ(first.deltas, (std::vector<float>{0.125f, 0.25f}));
}

TEST_F(FrameAnimationsTest, AChainOfStepsShowsWhatASequenceOfTheSameTweensShows) {
  engine::SceneObject* object = GetScene().CreateObject("Tweened");
  engine::Transform& t = object->GetTransform();
  const std::array<float, 3> to{2.0f, -1.0f, 0.5f};
  const std::array<float, 3> seconds{0.3f, 0.07f, 0.2f};
  engine::Sequence sequence = Tweens::NewSequence(*object);
  engine::TweenTimeline timeline;
  std::array<engine::TweenLink<float>, 3> links{};
  for (size_t i = 0; i < to.size(); ++i) {
    if (i == 2) {
      sequence.AppendInterval(0.05f);
      timeline.AppendInterval(0.05f);
    }
    sequence.Append(Tweens::LocalMoveX(t, to[i], seconds[i]).SetEase(engine::Ease::InOutSine));
    links[i] = {timeline.Append(seconds[i]), seconds[i], to[i]};
  }
  double elapsed = 0.0;
  for (const float dt : {0.01f, 0.2f, 0.09f, 1 / 60.0f, 0.05f, 0.1f, 0.03f, 0.2f}) {
    Step(1, dt);
    elapsed += dt;
    const auto x = engine::TweenChainValue<float>(links, 0.0f, elapsed, timeline.End(), engine::Ease::InOutSine);
    ASSERT_TRUE(x.has_value());
    EXPECT_NEAR(*x, t.LocalPosition().x, 1e-5f) << "at " << elapsed;
  }
  EXPECT_EQ(*engine::TweenChainValue<float>(links, 0.0f, elapsed, timeline.End(), engine::Ease::InOutSine), 0.5f);
  EXPECT_FALSE(engine::TweenChainValue<float>(links, 0.0f, -0.1, timeline.End(), engine::Ease::Linear).has_value());
}

}  // namespace
