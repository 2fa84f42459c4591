// Big integers: the decimal text form, arithmetic with truncating division, comparison, conversions.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/BigInteger.h"

namespace {

using engine::BigInteger;

// One input and what parsing must make of it; `printed` is compared only when `valid` is true.
struct TextCase {
  const char* text;
  bool valid;
  const char* printed;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its text instead
// of dumping the struct's bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class BigIntegerTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(BigIntegerTextTest, ParsesOnlyDecimalText) {
  const TextCase& c = GetParam();
  auto parsed = BigInteger::TryParse(c.text);
  // Must be an ASSERT: going on after a mismatch could dereference an empty optional.
  ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
  if (c.valid) {
    EXPECT_EQ(parsed->ToString(), c.printed);
  }
}

// Valid texts come back in canonical form, without a sign on zero or leading zeros. Signs other
// than one leading minus, spaces, exponents and hex are refused.
INSTANTIATE_TEST_SUITE_P(Texts, BigIntegerTextTest,
                         ::testing::Values(TextCase{"0", true, "0"}, TextCase{"-0", true, "0"},
                                           TextCase{"007", true, "7"}, TextCase{"-1500", true, "-1500"},
                                           TextCase{"123456789012345678901234567890123456789012", true,
                                                    "123456789012345678901234567890123456789012"},
                                           TextCase{"", false, ""}, TextCase{"-", false, ""}, TextCase{"+5", false, ""},
                                           TextCase{" 5", false, ""}, TextCase{"5 ", false, ""},
                                           TextCase{"1e3", false, ""}, TextCase{"12a", false, ""},
                                           TextCase{"0x10", false, ""}, TextCase{"--1", false, ""}));

TEST(BigIntegerTest, ParseNamesTheBadText) {
  // Caught by hand because the message is checked too: it must quote the offending text.
  try {
    BigInteger::Parse("12x");
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("\"12x\""), std::string::npos);
  }
}

TEST(BigIntegerTest, ArithmeticBeyondSixtyFourBits) {
  // Twenty nines, above the unsigned 64-bit maximum of about 1.8e19, so the carry, the borrow and
  // the product need more than one machine word.
  const BigInteger big = BigInteger::Parse("99999999999999999999");
  EXPECT_EQ((big + 1).ToString(), "100000000000000000000");
  // The result shrinks back to a small number and crosses zero.
  EXPECT_EQ((big - big - 1).ToString(), "-1");
  EXPECT_EQ((big * big).ToString(), "9999999999999999999800000000000000000001");
  EXPECT_EQ(BigInteger::Pow(10, 30).ToString(), "1000000000000000000000000000000");
  BigInteger coins = 1000;
  coins += BigInteger(-600);
  EXPECT_EQ(coins, 400);
}

TEST(BigIntegerTest, DivisionTruncatesTowardZero) {
  EXPECT_EQ(BigInteger(7) / 2, 3);
  // -3.5 becomes -3; rounding down would give -4.
  EXPECT_EQ(BigInteger(-7) / 2, -3);
  EXPECT_EQ(BigInteger(7) / -2, -3);
  EXPECT_EQ(BigInteger(-7) / -2, 3);
  EXPECT_THROW(BigInteger(7) / 0, std::domain_error);
}

TEST(BigIntegerTest, ComparesAcrossSizes) {
  const BigInteger huge = BigInteger::Parse("100000000000000000000000");
  EXPECT_LT(BigInteger(-5), BigInteger(3));
  EXPECT_GT(huge, BigInteger(INT64_MAX));
  // For negative numbers the larger magnitude is the smaller value, so the order flips compared
  // with the line above.
  EXPECT_LT(-huge, BigInteger(INT64_MIN));
  EXPECT_EQ(BigInteger::Parse("42"), 42);
  EXPECT_NE(huge, 0);
  EXPECT_EQ(huge.Sign(), 1);
  EXPECT_EQ((-huge).Sign(), -1);
  EXPECT_TRUE(BigInteger().IsZero());
}

TEST(BigIntegerTest, ConversionsCheckTheRange) {
  // Its magnitude, 2^63, is one more than INT64_MAX, so a range check that treats both signs alike
  // would refuse it.
  EXPECT_EQ(BigInteger(INT64_MIN).ToInt64(), INT64_MIN);
  // Going through a signed 64-bit value would turn this into -1.
  EXPECT_EQ(BigInteger(UINT64_MAX).ToString(), "18446744073709551615");
  EXPECT_FALSE(BigInteger(UINT64_MAX).FitsInt64());
  EXPECT_THROW(BigInteger(UINT64_MAX).ToInt64(), std::overflow_error);
  EXPECT_DOUBLE_EQ(BigInteger::Parse("1000000000000000000000").ToDouble(), 1e21);
  EXPECT_EQ(fmt::format("{}", BigInteger(-12)), "-12");
}

}  // namespace
