// The damage numbers and the hurt reaction animate in code; frame by frame, over uneven frame times,
// they must show what the tween sequences that describe them show, and go back to their pool in the
// same frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/shooter/DamageText.h"
#include "tests/game/gameplay/BattleFixture.h"

namespace {

using engine::Tweens;
using engine::Vector3;

// Frame times with every boundary of the animations crossed inside a frame, and one long frame that
// jumps over several.
constexpr float kFrames[] = {1 / 60.0f, 1 / 30.0f, 0.013f, 1 / 60.0f, 0.05f, 0.21f, 1 / 60.0f, 0.04f,
                             1 / 60.0f, 0.07f,     0.11f,  1 / 60.0f, 0.09f, 0.02f, 0.3f,      1 / 60.0f};

// A stand-in with the value the tweens move: a transform and an alpha.
struct Reference {
  // Points at a scene object this struct does not own: the damage test destroys it itself after
  // each case.
  engine::SceneObject* object = nullptr;
  float alpha = 1.0f;
  // Set by the callback that closes a sequence, so it turns true in the frame that plays the last
  // step to its end.
  bool ended = false;
  engine::Transform& T() const { return object->GetTransform(); }
};

// Runs the effect under test and a reference object driven by a tween sequence side by side on the
// same frame times, and compares the two after each step.
class HitEffectsTest : public skytest::BattleFixture {
 protected:
  // Clears the level's planet and the target of each live monster after boot, so the test bodies
  // start without those references.
  void SetUp() override {
    BootBattle(kIdleBoard, 1, 1, 1);
    Level().planet.Reset();
    for (Monster* m : Live()) m->target.Reset();
  }

  // Returning by value is fine because no tween runs yet. The sequences capture the address of the
  // caller's own variable later, so that variable must stay in place while they play.
  Reference MakeReference(Vector3 worldPosition, float scale) {
    Reference r;
    r.object = GetScene().CreateObject("Reference", Level().effectLayer.Get());
    r.T().SetPosition(worldPosition);
    r.T().SetLocalScale(scale);
    return r;
  }

  // Both lambdas hold r by reference, so the Reference must outlive the tween. The alpha runs from
  // its value at the start of the step down to 0.
  engine::Tween Fade(Reference& r, float seconds) {
    return Tweens::To(
        *r.object, [&r] { return r.alpha; }, [&r](float a) { r.alpha = a; }, 0.0f, seconds);
  }

  // The damage number's animation as a tween sequence.
  void PlayDamageTween(Reference& r, DamageTextType type, bool left, int rise) {
    engine::Transform& t = r.T();
    // Read once before anything moves, so the steps below aim at fixed points measured from the
    // start and not from wherever the previous step ended.
    const Vector3 at = t.LocalPosition();
    engine::Sequence s = Tweens::NewSequence(t);
    if (type == DamageTextType::Cannon) {
      const float side = left ? -1.0f : 1.0f;
      // A Join runs alongside the step appended before it. For a left number with rise 20, the
      // offset reaches (-30, +20) at 0.3 s, holds until 0.4 s, then goes to (-60, 0) while fading,
      // which makes 0.7 s in all.
      s.Append(Tweens::LocalMove(t, {at.x + side * 30.0f, at.y + static_cast<float>(rise), at.z}, 0.3f))
          .Join(Tweens::Scale(t, 1.3f, 0.3f))
          .AppendInterval(0.1f)
          .Append(Tweens::Scale(t, 1.2f, 0.3f))
          .Join(Tweens::LocalMove(t, {at.x + side * 60.0f, at.y, at.z}, 0.3f))
          .Join(Fade(r, 0.3f));
    } else {
      // Four scale steps end at 0.35 s and a pause lasts until 0.45 s. Then the number climbs 80
      // units and fades together, finishing at 0.65 s. Neither left nor rise matters in this
      // branch.
      s.Append(Tweens::Scale(t, 1.8f, 0.1f))
          .Append(Tweens::Scale(t, 1.5f, 0.15f))
          .Append(Tweens::Scale(t, 1.7f, 0.05f))
          .Append(Tweens::Scale(t, 1.6f, 0.05f))
          .AppendInterval(0.1f)
          .Append(Tweens::LocalMove(t, {at.x, at.y + 80.0f, at.z}, 0.2f))
          .Join(Fade(r, 0.2f));
    }
    s.AppendCallback([&r] { r.ended = true; });
  }

  // Compares local positions, so both objects need equivalent parent spaces; that is why the
  // reference is created under the effect layer.
  static void ExpectSame(const engine::Transform& actual, const Reference& r, int frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const Vector3 p = actual.LocalPosition();
    const Vector3 q = r.T().LocalPosition();
    EXPECT_NEAR(p.x, q.x, 1e-4f);
    EXPECT_NEAR(p.y, q.y, 1e-4f);
    EXPECT_NEAR(actual.LocalScale().x, r.T().LocalScale().x, 1e-5f);
    EXPECT_NEAR(actual.LocalScale().y, r.T().LocalScale().y, 1e-5f);
  }
};

TEST_F(HitEffectsTest, DamageNumbersMoveScaleFadeAndReturnToThePoolAsTheirTweensWould) {
  struct Case {
    DamageTextType type;
    bool left;
    int rise;
  };
  const Case cases[] = {{DamageTextType::Cannon, true, 20},
                        {DamageTextType::Cannon, false, 149},
                        {DamageTextType::FighterNormal, false, 0},
                        {DamageTextType::FighterCrital, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)) + (c.left ? " left" : " right"));
    auto* text = dynamic_cast<DamageText*>(PoolManager::Instance()->Spawn(DamageText::PoolId));
    ASSERT_NE(text, nullptr);
    const Vector3 at{-120.0f, 310.0f, 0.0f};
    // The queued values stand for the side and then the rise, and must be in place before
    // SetContent starts the animation. The fighter types get none, as their motion has no random
    // part here.
    if (c.type == DamageTextType::Cannon) {
      random_->PushInt(c.left ? 1 : 0);
      random_->PushInt(c.rise);
    }
    text->SetContent(c.type, "12.3K", at);
    EXPECT_EQ(text->text->GetText(), "12.3K");
    // The starting scale belongs to the effect too: a cannon number grows from 0.8 to 1.3, while
    // the fighter numbers start at 1.
    Reference r = MakeReference(at, c.type == DamageTextType::Cannon ? 0.8f : 1.0f);
    PlayDamageTween(r, c.type, c.left, c.rise);

    int frame = 0;
    // The frame times add up to 0.6997 s after frame 13 and 0.7197 s after frame 14, so the 0.65 s
    // sequence ends inside the first and the 0.7 s one inside the second.
    for (const float dt : kFrames) {
      Step(1, dt);
      ++frame;
      ASSERT_EQ(text->IsSpawned(), !r.ended) << "frame " << frame;
      // Once back in the pool the text has its scale reset to 1, while the reference stays at its
      // last value of 1.2 or 1.6, so comparing further would fail.
      if (r.ended) break;
      ExpectSame(text->GetTransform(), r, frame);
      EXPECT_NEAR(text->text->GetAlpha(), r.alpha, 1e-5f) << "frame " << frame;
    }
    // Guards against a loop that runs out of frames with both sides still playing, which the
    // comparisons above would accept.
    EXPECT_TRUE(r.ended);
    EXPECT_FALSE(text->GetObject().ActiveSelf());
    EXPECT_EQ(text->GetTransform().LocalScale().x, 1.0f);
    GetScene().Destroy(r.object);
  }
}

TEST_F(HitEffectsTest, AHurtMonsterPulsesAsItsTweenWouldAndANewHitStartsThePulseOver) {
  ASSERT_FALSE(Live().empty());
  Monster& monster = *Live().front();
  // Far more than the two hits of 5 can take away, so the monster lives through the test and only
  // its pulse is observed.
  monster.blood = engine::BigInteger::Pow(10, 30);
  const auto playHurtTween = [](Reference& r) {
    engine::Transform& t = r.T();
    // A restart may find the reference shrunk in mid-pulse. Starting again from 1 sets the rule
    // the monster has to match on a second hit.
    t.SetLocalScale(1.0f);
    engine::Sequence s = Tweens::NewSequence(t);
    // Four steps of 0.1 s each, so an undisturbed pulse lasts 0.4 s and ends at scale 1.
    for (const float to : {0.8f, 1.1f, 0.9f, 1.0f}) s.Append(Tweens::Scale(t, to, 0.1f));
    s.AppendCallback([&r] { r.ended = true; });
    return s;
  };
  Reference r = MakeReference(monster.Position(), 1.0f);
  engine::Sequence hurt = playHurtTween(r);
  monster.OnDamage(DamageTextType::Cannon, engine::BigInteger(5));
  int frame = 0;
  for (const float dt : kFrames) {
    if (frame == 4) {
      // Hit again in the middle of the pulse.
      hurt.Kill();
      // The old sequence is killed first, or both would write the same scale and the old callback
      // could set ended early. Counted from here the frames reach 0.4033 s at frame 10, and the
      // rest check that the scale stays at 1.
      hurt = playHurtTween(r);
      monster.OnDamage(DamageTextType::FighterNormal, engine::BigInteger(5));
    }
    Step(1, dt);
    ++frame;
    EXPECT_NEAR(monster.GetTransform().LocalScale().x, r.T().LocalScale().x, 1e-5f) << "frame " << frame;
  }
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(monster.GetTransform().LocalScale().x, 1.0f);
  EXPECT_FALSE(monster.IsDead);
}

}  // namespace
