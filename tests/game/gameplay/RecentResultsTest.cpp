// The memo of the battle's repeated big-number work: hits answer from it, misses compute once, and
// the oldest entry makes room.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/math/BigInteger.h"
#include "game/gameplay/shooter/RecentResults.h"

namespace {

// Each row tells a hit from a miss by how many computations have run so far. With room for two, 5
// and 7 fill the memo and 9 pushes out 5, although 5 was answered just before: a hit does not
// renew an entry's age. So 7 still hits at 3, and the last 5 is computed again as the fourth.
TEST(RecentResultsTest, AnswersRepeatsWithoutComputingAndForgetsTheOldestFirst) {
  RecentResults<engine::BigInteger, std::string, 2> texts;
  std::vector<std::string> computed;
  const auto text = [&](int64_t n) {
    const engine::BigInteger key(n);
    return texts.Get(key, [&] {
      // Runs on a miss, so the list's length counts the misses.
      computed.push_back(key.ToString());
      return "#" + key.ToString();
    });
  };
  struct Case {
    int64_t key;
    const char* expected;
    size_t computedSoFar;
  };
  const Case cases[] = {{5, "#5", 1}, {5, "#5", 1}, {7, "#7", 2}, {5, "#5", 2},
                        {9, "#9", 3}, {7, "#7", 3}, {5, "#5", 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(text(c.key), c.expected) << c.key;
    EXPECT_EQ(computed.size(), c.computedSoFar) << c.key;
  }
}

TEST(RecentResultsTest, AKeyOfANumberAndAFactorMatchesOnBoth) {
  RecentResults<std::pair<engine::BigInteger, float>, int> products;
  int calls = 0;
  const auto product = [&](int64_t n, float f) {
    const engine::BigInteger big(n);
    // The lookup compares the parts in place; the pair to store comes from the second callback and
    // its value from the third.
    return products.Find([&](const auto& k) { return k.second == f && k.first == big; },
                         [&] {
                           return std::pair{big, f};
                         },
                         [&] {
                           ++calls;
                           return static_cast<int>(static_cast<float>(n) * f);
                         });
  };
  EXPECT_EQ(product(10, 1.5f), 15);
  EXPECT_EQ(product(10, 2.0f), 20);
  EXPECT_EQ(product(12, 1.5f), 18);
  // A hit on the first of three entries, so the default capacity must hold at least three.
  EXPECT_EQ(product(10, 1.5f), 15);
  EXPECT_EQ(calls, 3);
}

}  // namespace
