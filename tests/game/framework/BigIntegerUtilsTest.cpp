// Scaling big integers by fractions: floats to 7 significant digits, exact, truncated toward zero.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/framework/math/BigIntegerUtils.h"

namespace {

using engine::BigInteger;

// Checks products of big integers with float, integer and Decimal factors, and the fraction a
// Decimal is turned into. The float vectors run as a parameterized suite, one test per FloatCase;
// the other tests call BigIntegerUtils directly. Numbers are mostly written and compared as text,
// because many of them fit no built-in integer type.
struct FloatCase {
  const char* big;
  float factor;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FloatCase; without it a failing case is listed as raw bytes.
void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.big << " x " << c.factor; }

class MultiplyFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(MultiplyFloatTest, IsExactAndTruncatesTowardZero) {
  const FloatCase& c = GetParam();
  EXPECT_EQ(BigIntegerUtils::Multiply(BigInteger::Parse(c.big), c.factor).ToString(), c.expected)
      << c.big << " x " << c.factor;
}

// 7 x 0.5 is 3.5 and gives 3; -7 gives -3, where rounding down would give -4. The seven-digit
// limit shows in 30000000 x 0.33333334f: the factor counts as 0.3333333, so the result is 9999999
// and not 10000000.
INSTANTIATE_TEST_SUITE_P(
    Vectors, MultiplyFloatTest,
    ::testing::Values(FloatCase{"1000", 1.5f, "1500"}, FloatCase{"7", 0.5f, "3"}, FloatCase{"-7", 0.5f, "-3"},
                      FloatCase{"100", 1.1f, "110"}, FloatCase{"3", 0.33333334f, "0"},
                      FloatCase{"30000000", 0.33333334f, "9999999"}, FloatCase{"12345", 0.0f, "0"},
                      FloatCase{"12345", -0.0f, "0"}, FloatCase{"12345", -1.0f, "-12345"},
                      FloatCase{"123456789012345678901234567890", 1.1f, "135802467913580246791358024679"},
                      FloatCase{"1000000", 0.3f, "300000"}, FloatCase{"10", 2.675f, "26"},
                      // 7 digits: 16777217 is no float; 16777216 rounds to 1.677722e7.
                      FloatCase{"1", 16777216.0f, "16777220"},
                      // Scaled beyond 10^28: rounds to zero.
                      FloatCase{"1000000000000000000000000000000", 1e-30f, "0"},
                      FloatCase{"1000000000000000000000000000000", 1e-25f, "100000"}));

TEST(BigIntegerUtilsTest, FractionKeepsTheDecimalDigits) {
  struct Case {
    float f;
    const char* numerator;
    const char* denominator;
  };
  // The denominator is a power of ten and the fraction is not reduced: 1.5 is 15/10, not 3/2. The
  // sign stays on the numerator.
  for (const Case& c :
       {Case{1.1f, "11", "10"}, Case{0.3f, "3", "10"}, Case{0.33333334f, "3333333", "10000000"}, Case{1.5f, "15", "10"},
        Case{-2.0f, "-2", "1"}, Case{1e10f, "10000000000", "1"}, Case{123456.7f, "1234567", "10"}}) {
    auto d = Decimal::FromFloat(c.f);
    ASSERT_TRUE(d.has_value()) << c.f;
    auto [n, q] = BigIntegerUtils::Fraction(*d);
    EXPECT_EQ(n.ToString(), c.numerator) << c.f;
    EXPECT_EQ(q.ToString(), c.denominator) << c.f;
  }
}

TEST(BigIntegerUtilsTest, LongAndDecimalFactorsAreExact) {
  const BigInteger forty = BigInteger::Parse("1234567890123456789012345678901234567890");
  EXPECT_EQ(BigIntegerUtils::Multiply(forty, 2L).ToString(), "2469135780246913578024691357802469135780");
  EXPECT_EQ(BigIntegerUtils::Multiply(forty, 0).ToString(), "0");
  // 3 x -2^63 does not fit 64 bits, and INT64_MIN has no positive counterpart in int64_t, so
  // negating it there would overflow.
  EXPECT_EQ(BigIntegerUtils::Multiply(BigInteger(3), INT64_MIN).ToString(), "-27670116110564327424");
  Decimal widest;  // 2^96 - 1 over 10^28
  widest.lo = widest.mid = widest.hi = 0xFFFFFFFFu;
  widest.scale = 28;
  // The factor 10^28 cancels the scale and leaves all 96 bits, 2^96 - 1. Times 1, the same Decimal
  // is about 7.92, which the negative case below cuts to -7.
  EXPECT_EQ(BigIntegerUtils::Multiply(BigInteger::Pow(10, 28), widest).ToString(), "79228162514264337593543950335");
  widest.negative = true;
  EXPECT_EQ(BigIntegerUtils::Multiply(BigInteger(1), widest).ToString(), "-7");
}

TEST(BigIntegerUtilsTest, FactorsOutsideTheDecimalGetDefinedResults) {
  // The errors below are expected, so they are kept off the console. The switch is global and must
  // be turned on again at the end.
  engine::Log::SetConsoleEnabled(false);
  engine::CaptureLogSink log;
  const BigInteger hp(1000);
  EXPECT_EQ(BigIntegerUtils::Multiply(hp, std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(BigIntegerUtils::Multiply(hp, std::numeric_limits<float>::infinity()), 0);
  EXPECT_EQ(BigIntegerUtils::Multiply(hp, -std::numeric_limits<float>::infinity()), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "is not a finite number; the result is 0"), 3);
  // 1e30f is 1000000015047466219876688855040; its 7 digits are 1.000000e30.
  EXPECT_EQ(BigIntegerUtils::Multiply(BigInteger(2), 1e30f).ToString(), "2000000000000000000000000000000");
  EXPECT_EQ(BigIntegerUtils::Multiply(BigInteger(1), -std::numeric_limits<float>::max()).ToString(),
            "-340282300000000000000000000000000000000");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is beyond a decimal"), 2);
  // The largest Decimal is 2^96 - 1, about 7.9e28, so 1e30f has none, yet Multiply above still
  // returns a product for it and logs a warning.
  EXPECT_FALSE(Decimal::FromFloat(1e30f).has_value());
  engine::Log::SetConsoleEnabled(true);
}

}  // namespace
