// Calendar fields from the injectable clock, in a fixed zone and under the process's zone rules.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "tests/support/ScopedTz.h"

namespace {

using skytest::ScopedTz;

TEST(ClockTest, FixedOffsetZoneRoundTripsAcrossMidnightAndYearEnd) {
  engine::ManualClock clock(0, 8 * 3600);
  // 2026-12-31 23:59:59 in UTC+8 is 15:59:59 UTC.
  const int64_t t = 1798732799;
  const engine::LocalDateTime l = clock.ToLocal(t);
  EXPECT_EQ(l.year, 2026);
  EXPECT_EQ(l.month, 12);
  EXPECT_EQ(l.day, 31);
  EXPECT_EQ(l.hour, 23);
  EXPECT_EQ(l.minute, 59);
  EXPECT_EQ(l.second, 59);
  EXPECT_EQ(l.weekday, 4);
  EXPECT_EQ(clock.FromLocal(l), t);
  const engine::LocalDateTime next = clock.ToLocal(t + 1);
  EXPECT_EQ(next.year, 2027);
  EXPECT_EQ(next.month, 1);
  EXPECT_EQ(next.day, 1);
  EXPECT_EQ(next.hour, 0);
  // Out-of-range fields normalise: day 32 of December is the first of January.
  engine::LocalDateTime overflow = l;
  overflow.day = 32;
  overflow.hour = 0;
  overflow.minute = 0;
  overflow.second = 0;
  EXPECT_EQ(clock.FromLocal(overflow), t + 1);
}

TEST(ClockTest, ProcessZoneRulesFollowSummerTime) {
  ScopedTz tz("CET-1CEST,M3.5.0,M10.5.0/3");
  engine::ManualClock clock;  // no fixed offset: the process's rules
  // 2026-03-29 is the last Sunday of March: clocks jump from 02:00 to 03:00 local.
  engine::LocalDateTime before{2026, 3, 29, 1, 30, 0};
  engine::LocalDateTime after{2026, 3, 29, 3, 30, 0};
  const int64_t a = clock.FromLocal(before);
  const int64_t b = clock.FromLocal(after);
  EXPECT_EQ(b - a, 3600);
  EXPECT_EQ(clock.ToLocal(a).utcOffsetSeconds, 3600);
  EXPECT_EQ(clock.ToLocal(b).utcOffsetSeconds, 7200);
  clock.SetNowSeconds(b);
  EXPECT_EQ(clock.LocalNow().hour, 3);
  EXPECT_EQ(clock.NowMs(), b * 1000);
}

}  // namespace
