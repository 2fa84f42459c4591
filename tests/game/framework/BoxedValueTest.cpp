// The boxed data of actions and dialogs: what goes in comes out, with its text and its number.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/framework/state/BoxedValue.h"

namespace {

// Puts values into a BoxedValue and reads them back as text, as a number and by exact type. Plain
// values convert implicitly, while a record such as Reward goes in through BoxedValue::Of and has
// neither text nor number.
struct Reward {
  int id = 0;
  std::string name;
};

TEST(BoxedValueTest, AnswersItsTextAndNumber) {
  struct Case {
    const char* what;
    BoxedValue box;
    std::string text;
    std::optional<double> number;
  };
  // Text counts as a number only if all of it parses, blanks around it aside: " 42.5 " gives 42.5,
  // "42 coins" gives none. A float's number is the float widened to double, so the expected value
  // is 0.1f and not 0.1.
  const Case cases[] = {
      {"nothing", BoxedValue(), "", std::nullopt},
      {"an int", 12345, "12345", 12345.0},
      {"a negative long", int64_t{-9000000000}, "-9000000000", -9e9},
      {"a float, 7 digits", 0.1f, "0.1", 0.1f},
      {"a float with more digits", 1.0f / 3.0f, "0.3333333", 1.0f / 3.0f},
      {"a bool", true, "True", std::nullopt},
      {"a text literal is text, not a bool", "tech", "tech", std::nullopt},
      {"a number written as text", std::string(" 42.5 "), " 42.5 ", 42.5},
      {"text that only starts with a number", std::string("42 coins"), "42 coins", std::nullopt},
      {"a list of texts", std::vector<std::string>{"title", "text"}, "", std::nullopt},
      {"a record", BoxedValue::Of(Reward{1001, "coin"}), "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.box.Text(), c.text);
    EXPECT_EQ(c.box.Number(), c.number);
  }
}

TEST(BoxedValueTest, KeepsItsTypeAndRecordsByValue) {
  const BoxedValue number = 7;
  EXPECT_NE(number.As<int>(), nullptr);
  EXPECT_EQ(number.As<float>(), nullptr) << "an int is not a float";
  EXPECT_EQ(number.As<bool>(), nullptr);
  const BoxedValue text = "7";
  EXPECT_EQ(text.As<int>(), nullptr);
  ASSERT_NE(text.As<std::string>(), nullptr);

  Reward reward{1002, "diamond"};
  const BoxedValue box = BoxedValue::Of(reward);
  // Changing the source after boxing shows that the box holds its own copy.
  reward.name = "changed";
  ASSERT_TRUE(box.Is<Reward>());
  EXPECT_EQ(box.As<Reward>()->name, "diamond");
  EXPECT_EQ(box.As<std::string>(), nullptr);
  const BoxedValue copy = box;
  EXPECT_EQ(copy, box) << "copies hold the same record";
  EXPECT_NE(BoxedValue::Of(Reward{1002, "diamond"}), box) << "an equal record put in again is another one";
  EXPECT_FALSE(BoxedValue().HasValue());
  // A boxed 0 is a value; only the default-constructed box is empty.
  EXPECT_TRUE(BoxedValue(0).HasValue());
}

}  // namespace
