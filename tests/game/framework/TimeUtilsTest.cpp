// Clock arithmetic and remaining-time texts, in a fixed zone and in zones with summer time.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/framework/time/TimeUtils.h"
#include "tests/game/framework/ZoneFixture.h"

namespace {

using skytest::Zone;

// ---- Remaining-time texts ----

struct FormatCase {
  int seconds;
  // Two units at most: minutes and seconds below an hour, hours and minutes from 3600 s on. The
  // seconds are then dropped, not rounded: 3725 s gives 1 hour 2 minutes.
  const char* withUnit;
  // mm:ss below an hour; from 3600 s on a third field for the hours appears in front.
  const char* withoutUnit;
  // Minutes and seconds at any length. The minutes are not carried into hours, so 3725 s is 62:05,
  // and they grow past two digits.
  const char* twoTime;
  // Three fields even for short times. Hours are not carried into days: 90061 s is 25:01:01.
  const char* time;
  // Four fields, days first. 360000 s is 4 days (345600 s) and 14400 s more, so 04:04:00:00.
  const char* dayTime;
};

// GoogleTest finds this by argument lookup and prints the row as its seconds; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.seconds << " s"; }

class FormatTest : public skytest::GameFixture, public ::testing::WithParamInterface<FormatCase> {};

// Checks one row against all five formats, with EXPECT so that one wrong text does not hide the
// others.
TEST_P(FormatTest, EveryFormat) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(TimeUtils::FormatTwoWithUnit(c.seconds), c.withUnit);
  EXPECT_EQ(TimeUtils::FormatTwoWithoutUnit(c.seconds), c.withoutUnit);
  EXPECT_EQ(TimeUtils::FormatTwoTime(c.seconds), c.twoTime);
  EXPECT_EQ(TimeUtils::FormatTime(c.seconds), c.time);
  EXPECT_EQ(TimeUtils().FormatDayTime(c.seconds), c.dayTime);
}

// The rows sit on both sides of each carry: 59 and 60 s, 3599 and 3600 s, 86399 and 86400 s, and
// the steps where the hours or days gain a digit. INT_MAX shows that the hours and minutes are not
// cut to a fixed width.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, FormatTest,
    ::testing::Values(FormatCase{0, "0分0秒", "00:00", "00:00", "00:00:00", "00:00:00:00"},
                      FormatCase{9, "0分9秒", "00:09", "00:09", "00:00:09", "00:00:00:09"},
                      FormatCase{10, "0分10秒", "00:10", "00:10", "00:00:10", "00:00:00:10"},
                      FormatCase{59, "0分59秒", "00:59", "00:59", "00:00:59", "00:00:00:59"},
                      FormatCase{60, "1分0秒", "01:00", "01:00", "00:01:00", "00:00:01:00"},
                      FormatCase{125, "2分5秒", "02:05", "02:05", "00:02:05", "00:00:02:05"},
                      FormatCase{605, "10分5秒", "10:05", "10:05", "00:10:05", "00:00:10:05"},
                      FormatCase{3599, "59分59秒", "59:59", "59:59", "00:59:59", "00:00:59:59"},
                      FormatCase{3600, "1时0分", "01:00:00", "60:00", "01:00:00", "00:01:00:00"},
                      FormatCase{3725, "1时2分", "01:02:05", "62:05", "01:02:05", "00:01:02:05"},
                      FormatCase{35999, "9时59分", "09:59:59", "599:59", "09:59:59", "00:09:59:59"},
                      FormatCase{36000, "10时0分", "10:00:00", "600:00", "10:00:00", "00:10:00:00"},
                      FormatCase{86399, "23时59分", "23:59:59", "1439:59", "23:59:59", "00:23:59:59"},
                      FormatCase{86400, "24时0分", "24:00:00", "1440:00", "24:00:00", "01:00:00:00"},
                      FormatCase{90061, "25时1分", "25:01:01", "1501:01", "25:01:01", "01:01:01:01"},
                      FormatCase{360000, "100时0分", "100:00:00", "6000:00", "100:00:00", "04:04:00:00"},
                      FormatCase{863999, "239时59分", "239:59:59", "14399:59", "239:59:59", "09:23:59:59"},
                      FormatCase{864000, "240时0分", "240:00:00", "14400:00", "240:00:00", "10:00:00:00"},
                      FormatCase{INT_MAX, "596523时14分", "596523:14:07", "35791394:07", "596523:14:07",
                                 "24855:03:14:07"},
                      // A count that ran below zero shows as nothing left.
                      FormatCase{-5, "0分0秒", "00:00", "00:00", "00:00:00", "00:00:00:00"}),
    [](const auto& info) {
      // A test name may hold only letters, digits and underscores, so the minus sign cannot go in.
      // Names must also be unique, so a second negative row would need a name of its own.
      return info.param.seconds < 0 ? std::string("Negative") : std::to_string(info.param.seconds);
    });

// ---- Time stamps ----

struct StampCase {
  const char* name;
  int64_t nowMs;
  // The stamp divided by 1000, with an exact half going to the even neighbour: ...000.500 gives
  // ...000 and ...001.500 gives ...002, while ...000.501 already goes up to ...001.
  int64_t seconds;
};

class TimeStampTest : public skytest::GameFixture, public ::testing::WithParamInterface<StampCase> {};

TEST_P(TimeStampTest, SecondsRoundHalvesToEven) {
  clock_->SetNowMs(GetParam().nowMs);
  // The millisecond stamp is the clock's value untouched; rounding happens only on the way to
  // seconds.
  EXPECT_EQ(TimeUtils::GetTimeStamp(), GetParam().nowMs);
  EXPECT_EQ(TimeUtils::GetTimeStampInSeconds(), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeStampTest,
                         ::testing::Values(StampCase{"Whole", 1'700'000'000'000, 1'700'000'000},
                                           StampCase{"BelowHalf", 1'700'000'000'499, 1'700'000'000},
                                           StampCase{"HalfToEvenDown", 1'700'000'000'500, 1'700'000'000},
                                           StampCase{"HalfToEvenUp", 1'700'000'001'500, 1'700'000'002},
                                           StampCase{"AboveHalf", 1'700'000'000'501, 1'700'000'001},
                                           StampCase{"NearlyNext", 1'700'000'000'999, 1'700'000'001}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Zone-independent calendar arithmetic, run in every zone ----

class ZoneTest : public skytest::ZoneFixture, public ::testing::WithParamInterface<Zone> {
 protected:
  // The parameter is already set when the constructor runs, so the zone and its new clock are in
  // place before the body. That clock starts at 0, which is why each body first calls SetLocal.
  ZoneTest() { UseZone(GetParam()); }
  // The local time is read by the rules of the current zone, so the same fields give different
  // stamps in different zones. Whole seconds only: tests that need milliseconds add them to the
  // result.
  int64_t LocalMs(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) const {
    return LocalSeconds(y, mo, d, h, mi, s) * 1000;
  }
};

INSTANTIATE_TEST_SUITE_P(Zones, ZoneTest,
                         ::testing::Values(skytest::kUtcPlus8, skytest::kCentralEurope, skytest::kUsEastern),
                         [](const auto& info) { return std::string(info.param.name); });

// The fields are read as UTC, so the expected numbers are the same in all three zones.
TEST_P(ZoneTest, TimeIntervalTakesTheFieldsWithoutZone) {
  // A summer date, so that an offset slipping in from the zone of now would show up in the results
  // below.
  SetLocal(2024, 7, 1, 12);
  EXPECT_EQ(TimeUtils::GetTimeInterval(1970, 1, 1, 0, 0, 0), 0);
  EXPECT_EQ(TimeUtils::GetTimeInterval(1969, 12, 31, 23, 59, 59), -1000);
  EXPECT_EQ(TimeUtils::GetTimeInterval(2024, 2, 29, 23, 59, 59), 1'709'251'199'000);
  // Out-of-range fields carry over.
  EXPECT_EQ(TimeUtils::GetTimeInterval(2000, 13, 1, 0, 0, 0), 978'307'200'000);
  // Day 0 of March is the last day of February, the 29th in 2024, and hour 24 of the 28th is that
  // same midnight, so both lines expect one value.
  EXPECT_EQ(TimeUtils::GetTimeInterval(2024, 3, 0, 0, 0, 0), 1'709'164'800'000);
  EXPECT_EQ(TimeUtils::GetTimeInterval(2024, 2, 28, 24, 0, 0), 1'709'164'800'000);
}

TEST_P(ZoneTest, IntervalsToTodayAndTomorrow) {
  // None of the three zones changes its clocks on 10 or 11 May, so plain 24-hour arithmetic gives
  // the expected values.
  SetLocal(2024, 5, 10, 8);
  // From 8:00 to 9:33 is 93 minutes, or 5580 s.
  EXPECT_EQ(TimeUtils::GetTimeIntervalOfToday(9, 33, 0), 5'580'000);
  EXPECT_EQ(TimeUtils::GetTimeIntervalOfToday(8, 0, 0), 0);
  // A time of today that has passed gives a negative interval; it does not roll over to tomorrow.
  EXPECT_EQ(TimeUtils::GetTimeIntervalOfToday(7, 59, 59), -1'000);
  EXPECT_EQ(TimeUtils::GetTimeIntervalOfToday(0, 0, 0), -8 * 3'600'000);
  EXPECT_EQ(TimeUtils::GetTimeIntervalOfTomorrow(0, 0, 0), 16 * 3'600'000);
  EXPECT_EQ(TimeUtils::GetTimeIntervalOfTomorrow(9, 33, 0), 24 * 3'600'000 + 5'580'000);
  // Milliseconds of now count.
  clock_->AdvanceMs(250);
  // The target is 1000 ms after 8:00 and now is 250 ms after it, which leaves 750.
  EXPECT_EQ(TimeUtils::GetTimeIntervalOfToday(8, 0, 1), 750);
  // Tomorrow of the year's last day is in the next year.
  SetLocal(2024, 12, 31, 23);
  EXPECT_EQ(TimeUtils::GetTimeIntervalOfTomorrow(0, 0, 0), 3'600'000);
  // The expected value comes from two full local dates, 10 hours 33 minutes apart across the
  // change of year.
  EXPECT_EQ(TimeUtils::GetTimeIntervalOfTomorrow(9, 33, 0), LocalMs(2025, 1, 1, 9, 33) - LocalMs(2024, 12, 31, 23));
  // Tomorrow of the last day of February in a leap year is the 29th.
  SetLocal(2024, 2, 28, 12);
  EXPECT_EQ(TimeUtils::GetTimeIntervalOfTomorrow(12, 0, 0), 24 * 3'600'000);
  EXPECT_EQ(TimeUtils::ToLocal(TimeUtils::Now() + std::chrono::hours(24)).day, 29);
}

TEST_P(ZoneTest, TodayAndEarlierDaysAroundMidnight) {
  // Now is the very first second of a year, so the day before differs in day, month and year at
  // once.
  SetLocal(2025, 1, 1, 0, 0, 0);
  struct Case {
    int64_t ms;
    bool today;
    // True for each day before today, not just for yesterday. Both flags are false for a day still
    // to come.
    bool earlier;
  };
  // The day runs from its midnight up to, but not including, the next one: the last millisecond of
  // 2024 is earlier, and 2 January at 00:00 is no longer today. The row from 2023 has a later
  // month and day than now, so comparing those without the year would get it wrong.
  const Case cases[] = {
      {LocalMs(2024, 12, 31, 23, 59, 59), false, true}, {LocalMs(2024, 12, 31, 23, 59, 59) + 999, false, true},
      {LocalMs(2025, 1, 1, 0, 0, 0), true, false},      {LocalMs(2025, 1, 1, 23, 59, 59), true, false},
      {LocalMs(2025, 1, 2, 0, 0, 0), false, false},     {LocalMs(2023, 6, 15, 12, 0, 0), false, true},
  };
  for (const Case& c : cases) {
    const DateTime at = TimeUtils::GetDateTimeWithTS(c.ms);
    EXPECT_EQ(TimeUtils::IsToday(at), c.today) << TimeUtils::FormatDateTime(at);
    EXPECT_EQ(TimeUtils::IsYestodayOrLast(at), c.earlier) << TimeUtils::FormatDateTime(at);
  }
}

TEST_P(ZoneTest, DayIntervalCountsCalendarDays) {
  SetLocal(2025, 1, 1, 0, 0, 1);
  EXPECT_EQ(TimeUtils::GetDayIntervalFrom(LocalMs(2025, 1, 1, 0, 0, 0)), 0);
  // Only two seconds have passed, but midnight lies between them, so it counts as one day.
  EXPECT_EQ(TimeUtils::GetDayIntervalFrom(LocalMs(2024, 12, 31, 23, 59, 59)), 1);
  // 2024 is a leap year, so the same date a year earlier is 366 days away, whatever the hour.
  EXPECT_EQ(TimeUtils::GetDayIntervalFrom(LocalMs(2024, 1, 1, 12, 0, 0)), 366);
  // The result is a distance without a sign: a time two days ahead gives 2 as well.
  EXPECT_EQ(TimeUtils::GetDayIntervalFrom(LocalMs(2025, 1, 3, 23, 0, 0)), 2);
  // Across the change to summer time (a 23-hour day where it has one) it is still whole days.
  SetLocal(2024, 4, 1, 0, 30);
  // These times are 25 clock hours apart, and in Central Europe only 24 real ones, since 31 March
  // lasts 23 hours there. Dividing elapsed time by 24 hours would give 1; two midnights have
  // passed, so 2 is right.
  EXPECT_EQ(TimeUtils::GetDayIntervalFrom(LocalMs(2024, 3, 30, 23, 30)), 2);
}

// The first active time is stored as text holding a millisecond stamp. Without a usable one the
// interval is 0, as if the player had started today.
TEST_P(ZoneTest, DayIntervalFromFirstActiveTime) {
  SetLocal(2024, 5, 10, 0, 5);
  EXPECT_EQ(TimeUtils::GetDayIntervalFromActiveTime(), 0);  // never written
  store_->SetString(TimeUtils::FirstActiveTime, "");
  EXPECT_EQ(TimeUtils::GetDayIntervalFromActiveTime(), 0);
  // Leading digits are not enough: the whole text has to be a number, otherwise it is logged and
  // counts as 0 days.
  store_->SetString(TimeUtils::FirstActiveTime, "12ab");
  EXPECT_EQ(TimeUtils::GetDayIntervalFromActiveTime(), 0);
  EXPECT_TRUE(log_.Contains("not a time stamp"));
  // From 7 May 23:59 to 10 May 00:05 is only a little over two days, but three calendar days.
  store_->SetString(TimeUtils::FirstActiveTime, std::to_string(LocalMs(2024, 5, 7, 23, 59)));
  EXPECT_EQ(TimeUtils::GetDayIntervalFromActiveTime(), 3);
}

TEST_P(ZoneTest, DateTimeOfATimeStampIsItsLocalTime) {
  // In summer too: the local time of the instant itself, not of the epoch's offset.
  SetLocal(2024, 1, 15, 12);
  const engine::LocalDateTime summer = TimeUtils::ToLocal(TimeUtils::GetDateTimeWithTS(LocalMs(2024, 7, 1, 12, 0, 0)));
  EXPECT_EQ(summer.month, 7);
  EXPECT_EQ(summer.day, 1);
  // With the January offset this would read 11 in the two zones that have summer time.
  EXPECT_EQ(summer.hour, 12);
  EXPECT_EQ(summer.minute, 0);
}

TEST_P(ZoneTest, DateTimeTextRoundTripsToTheSecond) {
  // One stamp carries 999 ms on top, to show what becomes of the part below a second.
  for (const int64_t ms : {LocalMs(2024, 4, 1, 0, 0, 0), LocalMs(2024, 7, 1, 8, 0, 0) + 999,
                           LocalMs(2024, 12, 31, 23, 59, 59), LocalMs(2024, 2, 29, 12, 30, 45)}) {
    const DateTime at = TimeUtils::GetDateTimeWithTS(ms);
    const std::string text = TimeUtils::FormatDateTime(at);
    const engine::LocalDateTime local = TimeUtils::ToLocal(at);
    // The first 19 characters are the local date and time; what follows is the offset from UTC.
    EXPECT_EQ(text.substr(0, 19), fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.year, local.month, local.day,
                                              local.hour, local.minute, local.second));
    // The text has no milliseconds, so it reads back as the time rounded down to the second: the
    // stamp with 999 ms returns without them.
    EXPECT_EQ(TimeUtils::ParseDateTime(text), std::chrono::floor<std::chrono::seconds>(at)) << text;
  }
}

// ---- Summer-time changes, where the local day is not 24 hours ----

struct ZoneCase {
  const char* name;
  Zone zone;
  int now[5];  // local y, m, d, h, min
  // A plain function pointer, filled by a lambda without captures. It is called only after the
  // test has set the zone and the clock, so the interval is measured from `now`.
  int64_t (*op)();
  // Real milliseconds between `now` and the target, not the difference shown by a wall clock.
  int64_t expectedMs;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.name; }

class SummerTimeTest : public skytest::ZoneFixture, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(SummerTimeTest, IntervalsAreRealElapsedTime) {
  const ZoneCase& c = GetParam();
  // UseZone puts in a new clock, so it has to come before SetLocal; the other way round the time
  // just set would be lost.
  UseZone(c.zone);
  SetLocal(c.now[0], c.now[1], c.now[2], c.now[3], c.now[4]);
  EXPECT_EQ(c.op(), c.expectedMs);
}

constexpr int64_t kHour = 3'600'000;

// The clocks change during the night, so noon to noon is 23 hours in spring and 25 in autumn,
// while noon to the midnight before the change is still 12. On the day itself, 01:00 to 04:00 is 2
// hours, as 02:00 to 03:00 is skipped. The fixed zone has the same date as the first row but gets
// 24.
INSTANTIATE_TEST_SUITE_P(Cases, SummerTimeTest,
                         ::testing::Values(ZoneCase{"EuropeNoonToNoonBeforeSpringForward",
                                                    skytest::kCentralEurope,
                                                    {2024, 3, 30, 12, 0},
                                                    [] { return TimeUtils::GetTimeIntervalOfTomorrow(12, 0, 0); },
                                                    23 * kHour},
                                           ZoneCase{"EuropeMidnightBeforeSpringForward",
                                                    skytest::kCentralEurope,
                                                    {2024, 3, 30, 12, 0},
                                                    [] { return TimeUtils::GetTimeIntervalOfTomorrow(0, 0, 0); },
                                                    12 * kHour},
                                           ZoneCase{"EuropeNoonToNoonBeforeFallBack",
                                                    skytest::kCentralEurope,
                                                    {2024, 10, 26, 12, 0},
                                                    [] { return TimeUtils::GetTimeIntervalOfTomorrow(12, 0, 0); },
                                                    25 * kHour},
                                           ZoneCase{"EuropeTodayAcrossTheSkippedHour",
                                                    skytest::kCentralEurope,
                                                    {2024, 3, 31, 1, 0},
                                                    [] { return TimeUtils::GetTimeIntervalOfToday(4, 0, 0); },
                                                    2 * kHour},
                                           ZoneCase{"UsNoonToNoonBeforeSpringForward",
                                                    skytest::kUsEastern,
                                                    {2024, 3, 9, 12, 0},
                                                    [] { return TimeUtils::GetTimeIntervalOfTomorrow(12, 0, 0); },
                                                    23 * kHour},
                                           ZoneCase{"FixedZoneHasNoSummerTime",
                                                    skytest::kUtcPlus8,
                                                    {2024, 3, 30, 12, 0},
                                                    [] { return TimeUtils::GetTimeIntervalOfTomorrow(12, 0, 0); },
                                                    24 * kHour}),
                         [](const auto& info) { return std::string(info.param.name); });

// Takes no zone parameter: a test here picks its zones itself, and one of them goes through
// several.
class DateTimeTextTest : public skytest::ZoneFixture {};

TEST_F(DateTimeTextTest, TextCarriesTheOffsetOfItsInstant) {
  UseZone(skytest::kUtcPlus8);
  SetLocal(2024, 4, 1);
  EXPECT_EQ(TimeUtils::FormatDateTime(TimeUtils::Now()), "2024-04-01 00:00:00+08:00");

  UseZone(skytest::kUsEastern);
  // Same zone, two seasons: July gets -04:00 and December -05:00, so the offset comes from the
  // instant and not from the zone alone.
  SetLocal(2024, 7, 1, 12);
  EXPECT_EQ(TimeUtils::FormatDateTime(TimeUtils::Now()), "2024-07-01 12:00:00-04:00");
  SetLocal(2024, 12, 1, 12);
  EXPECT_EQ(TimeUtils::FormatDateTime(TimeUtils::Now()), "2024-12-01 12:00:00-05:00");

  // The hour that repeats when summer time ends reads back as two different instants.
  UseZone(skytest::kCentralEurope);
  // 02:30 happens twice on this day, so asking for it directly would be ambiguous. 01:30 happens
  // once, at +02:00, and an hour later it is 02:30 for the first time.
  const DateTime first = TimeUtils::GetDateTimeWithTS(LocalSeconds(2024, 10, 27, 1, 30) * 1000 + kHour);
  // One more real hour on, the clock has gone back from 03:00 to 02:00 and shows 02:30 again, now
  // at +01:00.
  const DateTime second = first + std::chrono::hours(1);
  EXPECT_EQ(TimeUtils::FormatDateTime(first), "2024-10-27 02:30:00+02:00");
  EXPECT_EQ(TimeUtils::FormatDateTime(second), "2024-10-27 02:30:00+01:00");
  // The date and time are the same in both texts, so only the offset can tell the two instants
  // apart.
  EXPECT_EQ(TimeUtils::ParseDateTime("2024-10-27 02:30:00+02:00"), first);
  EXPECT_EQ(TimeUtils::ParseDateTime("2024-10-27 02:30:00+01:00"), second);
}

TEST_F(DateTimeTextTest, ParsesOnlyItsOwnForm) {
  // The offset is subtracted to reach UTC: 23:59:59 at -04:30 is 04:29:59 on 1 March. No zone is
  // chosen here, as the text carries all that parsing needs.
  EXPECT_EQ(TimeUtils::ParseDateTime("2024-02-29 23:59:59-04:30"),
            TimeUtils::GetDateTimeWithTS(TimeUtils::GetTimeInterval(2024, 3, 1, 4, 29, 59)));
  EXPECT_EQ(TimeUtils::ParseDateTime("1970-01-01 08:00:00+08:00"), TimeUtils::GetDateTimeWithTS(0));
  // Rejected are a missing time or offset, a wrong separator, a space at either end, a date not in
  // the calendar and a field out of range. Unlike GetTimeInterval, nothing carries over. The texts
  // with a minus sign in place of a digit would get past a reader that accepts signed numbers.
  for (const char* bad : {"",
                          "2024-04-01",
                          "2024-04-01 00:00:00",
                          "2024-04-01T00:00:00+08:00",
                          "2024-04-01 00:00:00+0800",
                          "2024-04-01 00:00:00+08:00 ",
                          " 2024-04-01 00:00:00+08:00",
                          "2024-02-30 00:00:00+08:00",
                          "2023-02-29 00:00:00+08:00",
                          "2024-13-01 00:00:00+08:00",
                          "2024-00-10 00:00:00+08:00",
                          "2024-04-00 00:00:00+08:00",
                          "2024-04-01 24:00:00+08:00",
                          "2024-04-01 00:60:00+08:00",
                          "2024-04-01 00:00:60+08:00",
                          "2024-04-01 0a:00:00+08:00",
                          "-024-04-01 00:00:00+08:00",
                          "2024-04-01 00:00:00*08:00",
                          "2024-04-01 00:00:00+-8:00",
                          "2024-04-01 00:00:00+08:60"}) {
    // Bad input gives an empty optional, not an exception or a default time.
    EXPECT_EQ(TimeUtils::ParseDateTime(bad), std::nullopt) << '"' << bad << '"';
  }
}

}  // namespace
