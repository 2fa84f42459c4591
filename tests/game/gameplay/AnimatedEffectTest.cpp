// Pooled one-shot effects: taken from the pool they play their state from the start, and its end
// returns them to the pool.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Animator.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/shooter/BulletExplode.h"
#include "game/gameplay/shooter/fire.h"
#include "tests/support/GameFixture.h"

namespace {

// Builds the JSON of one effect template. `name` serves twice, as the object's name and in the
// path to its animator, so the two always agree. The extra state "other" is there to end without
// being the effect's own.
std::string Effect(const char* name, const char* type, const char* state, int poolId) {
  return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "UiRect"},
      {"type": "Animator", "states": [{"name": ")" +
         state + R"(", "length": 0.5}, {"name": "other", "length": 0.2}]},
      {"type": ")" +
         type + R"(", "poolId": )" + std::to_string(poolId) + R"(, "poolCount": 1, "group": 0,
       "animator": "Templates/)" +
         name + R"("}]})";
}

class AnimatedEffectTest : public skytest::GameFixture {
 protected:
  AnimatedEffectTest() {
    // The templates sit under an inactive parent, so they do not play themselves; the pool manager
    // refers to them by path.
    const std::string scene = R"({"objects": [{"name": "Templates", "active": false, "children": [)" +
                              Effect("Fire", "fire", "fire", fire::PoolId) + "," +
                              Effect("Spark", "BulletExplode", "bulletExplode", BulletExplode::PoolId) +
                              R"(]}, {"name": "Pools", "components": [{"type": "PoolManager",
        "poolObjects": ["Templates/Fire", "Templates/Spark"]}], "children": [{"name": "Group0"}]}]})";
    // ASSERT macros cannot be used in a constructor, so a failed load is only recorded here and
    // the test body still runs.
    EXPECT_TRUE(GetScene().LoadSceneJson(engine::Json::parse(scene), "effects")) << log_.Text();
  }
};

TEST_F(AnimatedEffectTest, AnEffectPlaysItsStateFromTheStartAndGoesBackWhenItEnds) {
  struct Case {
    int poolId;
    const char* state;
  };
  for (const Case& c : {Case{fire::PoolId, "fire"}, Case{BulletExplode::PoolId, "bulletExplode"}}) {
    SCOPED_TRACE(c.state);
    BasePoolObject* effect = PoolManager::Instance()->Spawn(c.poolId);
    ASSERT_NE(effect, nullptr);
    auto* animator = effect->GetObject().GetComponent<engine::Animator>();
    EXPECT_EQ(animator->CurrentStateName(), c.state);
    Step(20, 0.02f);  // 0.4 s: still playing
    EXPECT_TRUE(effect->IsSpawned());
    // 30 frames make 0.6 s in all, past the 0.5 s of the state.
    Step(10, 0.02f);
    EXPECT_FALSE(effect->IsSpawned()) << "the end of its state returns it to the pool";
    // Taken again, it starts over.
    EXPECT_EQ(PoolManager::Instance()->Spawn(c.poolId), effect);
    // The pool was given one object per effect, so the same one comes back, with the animator it
    // ended on.
    EXPECT_EQ(animator->CurrentStateName(), c.state);
    // Without a restart the time would still be near 1, the end of the last play, and the effect
    // would be over at once.
    EXPECT_LT(animator->CurrentNormalizedTime(), 0.1f);
    // Handed back by hand, since the second play is not run to its end.
    PoolManager::Instance()->Despawn(effect);
  }
}

TEST_F(AnimatedEffectTest, AnotherStatesEndDoesNotReturnIt) {
  BasePoolObject* effect = PoolManager::Instance()->Spawn(fire::PoolId);
  auto* animator = effect->GetObject().GetComponent<engine::Animator>();
  // Leaves the effect's own state for "other", which lasts 0.2 s.
  animator->Play("other", -1, 0.0f);
  // 0.3 s, so "other" has ended by now. An effect returned at the end of just any state would
  // already be back in the pool.
  Step(15, 0.02f);
  EXPECT_TRUE(effect->IsSpawned());
}

}  // namespace
