// The bullet's sweep: its sample points, the hit radius at and just beyond 2 units, the order of the
// monsters, and the fast sweep against the plain one on random paths.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "game/gameplay/shooter/MonsterController.h"

namespace {

using Target = MonsterController::Target;
using engine::Vector3;

// Keeps the last argument at 1.0f, the value the other two sweeps are also called with, since
// their answers are comparable only for equal inputs. An empty optional means no hit.
std::optional<MonsterController::Hit> Fast(const std::vector<Target>& t, Vector3 from, Vector3 dir, float d) {
  return MonsterController::FindHit(t, from, dir, d, 1.0f);
}

TEST(HitSweepTest, SamplesLieAtWholeUnitsAndLastAtTheMoveDistance) {
  struct Case {
    const char* name;
    Vector3 monster;
    float distance;
    bool hit;
    float hitY;  // the sample that hits
  };
  const Vector3 up{0, 1, 0};
  // Paths start at the origin and go up. The start itself is no sample: a monster at y -1 is 1
  // away from it, yet the hit is reported at y 1, 2 away. For a move of 7.5 the samples are 1 to 7
  // and then 7.5; a monster at 9.4 is 2.4 from sample 7 but 1.9 from the end, so the end hits.
  const Case cases[] = {
      {"exactly at the radius of sample 1", {0, 3, 0}, 5.0f, true, 1.0f},
      {"at the radius, sideways", {2, 1, 0}, 5.0f, true, 1.0f},
      {"just beyond the radius", {2.001f, 1, 0}, 5.0f, false, 0},
      {"behind the start: sample 1 is 2 away", {0, -1, 0}, 5.0f, true, 1.0f},
      {"a short move is sampled once, at its end", {0, 2.5f, 0}, 0.5f, true, 0.5f},
      {"a short move misses what its end misses", {0, 2.6f, 0}, 0.5f, false, 0},
      {"first sample within reach, not the nearest", {0, 10, 0}, 20.0f, true, 8.0f},
      {"the end of the move", {0, 9.4f, 0}, 7.5f, true, 7.5f},
      {"no move tests nothing", {0, 0, 0}, 0.0f, false, 0},
      {"an endless move tests nothing", {0, 1, 0}, INFINITY, false, 0},
      {"a move of no number tests nothing", {0, 1, 0}, NAN, false, 0},
  };
  for (const Case& c : cases) {
    const std::vector<Target> targets{{c.monster}};
    // Both sweeps run against the written expectations, so a mistake they shared would still show;
    // the random test below can only tell that they differ.
    for (const auto& found :
         {Fast(targets, {}, up, c.distance), MonsterController::FindHitReference(targets, {}, up, c.distance, 1.0f)}) {
      // Has to stop the test on a mismatch, because the point is read through the optional just
      // below.
      ASSERT_EQ(found.has_value(), c.hit) << c.name;
      if (c.hit) {
        EXPECT_FLOAT_EQ(found->point.y, c.hitY) << c.name;
      }
    }
  }
}

TEST(HitSweepTest, AnEarlierMonsterInTheListWinsOverANearerOne) {
  // Sample 1 already touches the second monster, 1 unit away. The first one is still taken, at y
  // 7, the first sample within 2 units of y 9, so the search goes through the list before it goes
  // along the path.
  const std::vector<Target> targets{{{0, 9, 0}}, {{0, 2, 0}}};
  const auto hit = Fast(targets, {}, {0, 1, 0}, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->index, 0u);
  EXPECT_FLOAT_EQ(hit->point.y, 7.0f);
}

TEST(HitSweepTest, TheFastSweepAgreesWithThePlainOneOnRandomPaths) {
  // A fixed seed repeats the same paths on every run with one standard library, so a failing round
  // number can be reproduced. The distributions may give other values under another library.
  std::mt19937 rng(20240611u);
  std::uniform_real_distribution<float> coord(-400.0f, 400.0f);
  std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
  std::uniform_real_distribution<float> length(0.0f, 120.0f);
  std::uniform_real_distribution<float> near(-3.0f, 3.0f);
  int hits = 0;
  for (int round = 0; round < 4000; ++round) {
    const Vector3 from{coord(rng), coord(rng), 0};
    const float a = angle(rng);
    const Vector3 dir = Vector3{std::cos(a), std::sin(a), 0}.Normalized();
    // Every tenth round moves at most 1.2 units, which covers moves whose end is the first or
    // second sample.
    const float distance = round % 10 == 0 ? length(rng) / 100.0f : length(rng);
    std::vector<Target> targets;
    for (int i = 0; i < 12; ++i) {
      // Most monsters near the path, some on its samples' radius, the rest anywhere.
      const float along = length(rng);
      // The place along the path is drawn independently of the move distance, so some monsters lie
      // beyond the end of the move and must not be hit there.
      Vector3 p = from + dir * along + Vector3{near(rng), near(rng), 0};
      // Puts the monster 2 units to the side of a whole-unit point, right on the radius, where
      // float rounding decides between hit and miss and both sweeps must round alike.
      if (i % 4 == 0) p = from + dir * std::floor(along) + Vector3{-dir.y * 2.0f, dir.x * 2.0f, 0};
      // Comes last and so overrides the line above for i = 0. Of the 12 monsters, 0, 5 and 10 lie
      // anywhere, 4 and 8 on the radius, and the other seven near the path.
      if (i % 5 == 0) p = {coord(rng), coord(rng), 0};
      targets.push_back({p});
    }
    const auto fast = Fast(targets, from, dir, distance);
    const auto plain = MonsterController::FindHitReference(targets, from, dir, distance, 1.0f);
    ASSERT_EQ(fast.has_value(), plain.has_value()) << "round " << round;
    if (!fast) continue;
    ++hits;
    EXPECT_EQ(fast->index, plain->index) << "round " << round;
    // Compared exactly and not within a tolerance: the fast sweep has to compute the same sample
    // point, not one close to it.
    EXPECT_EQ(fast->point.x, plain->point.x) << "round " << round;
    EXPECT_EQ(fast->point.y, plain->point.y) << "round " << round;
  }
  // Agreement on misses alone would prove little, so more than a quarter of the rounds must hit.
  EXPECT_GT(hits, 1000);
}

// The cells only choose whom to try: over crowded fields, spread ones, stray and broken positions,
// and paths inside, across, beyond and far longer than the field, the grid's answer is the sweep's
// over every target.
TEST(HitSweepTest, TheGridSweepAgreesWithThePlainOneOverWholeFields) {
  std::mt19937 rng(7u);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
  struct Field {
    const char* name;
    float width, height;  // monsters spread over this much
    float pathLength;
  };
  // With width and height 0 all the monsters share one point, so only the list order can decide
  // who is hit.
  const Field fields[] = {{"the battle field", 600, 620, 120},
                          {"crowded on one spot", 0, 0, 40},
                          {"spread far", 60000, 90000, 300},
                          {"long paths", 600, 620, 9000}};
  // One grid serves all fields and rounds, so anything Build left over from an earlier set of
  // targets would show up as a wrong answer.
  MonsterController::SweepGrid grid;
  int hits = 0;
  for (const Field& f : fields) {
    for (int round = 0; round < 300; ++round) {
      std::vector<Target> targets;
      for (int i = 0; i < 200; ++i) targets.push_back({{(unit(rng) - 0.5f) * f.width, unit(rng) * f.height, 0}});
      // Broken and stray positions go in before Build, since the grid has to cope with them while
      // sorting targets into cells. Rounds divisible by 77 get both kinds.
      if (round % 7 == 0) targets[3].position = {NAN, 5, 0};
      if (round % 11 == 0) targets[9].position = {2.0e6f, -3.0e6f, 0};
      grid.Build(targets);
      for (int shot = 0; shot < 20; ++shot) {
        // Mostly aimed at a monster, from below it; some from anywhere, some from far off the field.
        const Vector3 aim = targets[static_cast<size_t>(shot * 10 % 200)].position;
        const float a = angle(rng);
        const Vector3 dir = Vector3{std::cos(a), std::sin(a), 0}.Normalized();
        // Steps back from the aimed monster against the direction of flight, then shifts by up to
        // 2 units on each axis, so that paths pass through, graze or narrowly miss it.
        Vector3 from = aim - dir * (unit(rng) * f.pathLength) + Vector3{unit(rng) * 4 - 2, unit(rng) * 4 - 2, 0};
        // Monsters lie within half a width of the centre and these starts within one and a half,
        // so many such paths begin outside the field.
        if (shot % 5 == 0) from = {(unit(rng) - 0.5f) * f.width * 3, (unit(rng) - 0.5f) * f.height * 3, 0};
        if (!std::isfinite(from.x)) from = {0, -200, 0};
        const float distance = shot % 9 == 0 ? unit(rng) : unit(rng) * f.pathLength * 1.2f;
        const auto gridHit = grid.FindHit(from, dir, distance, 1.0f);
        // The baseline here is the fast sweep over the full list, which the test above holds to
        // the reference sweep.
        const auto plain = Fast(targets, from, dir, distance);
        ASSERT_EQ(gridHit.has_value(), plain.has_value()) << f.name << " round " << round << " shot " << shot;
        if (!plain) continue;
        ++hits;
        // The grid must report the place in the target list, and prefer the lowest one, whatever
        // order it visits its cells in.
        EXPECT_EQ(gridHit->index, plain->index) << f.name << " round " << round;
        EXPECT_EQ(gridHit->point.x, plain->point.x) << f.name << " round " << round;
        EXPECT_EQ(gridHit->point.y, plain->point.y) << f.name << " round " << round;
      }
    }
  }
  // Out of 24000 shots, enough must hit for the agreement to mean something.
  EXPECT_GT(hits, 3000);
}

}  // namespace
