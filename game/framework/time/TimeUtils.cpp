/*
 * Turns the engine clock's milliseconds into instants, local calendar fields and texts, and back.
 * Now, ToLocal and FromLocal are the bridge to the clock, and the day comparisons and times of day
 * are built on them. Day comparisons reduce both sides to a local date first, so the time of day
 * plays no part. FormatDateTime and ParseDateTime are a pair: a change to the layout of one must
 * be made in the other, or stored ends no longer parse.
 */
#include "game/framework/time/TimeUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/prefs/PrefsUtils.h"

namespace {

using namespace std::chrono;

const engine::Clock& GameClock() { return engine::Engine::Current().GetClock(); }

// The local date as a plain day count without a zone, so that subtracting two gives calendar days:
// 23:59 and 00:01 the next morning are 1 apart.
sys_days CivilDay(const engine::LocalDateTime& local) {
  return sys_days{year{local.year} / month{static_cast<unsigned>(local.month)} / day{static_cast<unsigned>(local.day)}};
}

// Today's local date at the given time of day, `dayOffset` days on.
DateTime TodayAt(int dayOffset, int hour, int min, int sec) {
  engine::LocalDateTime at = GameClock().LocalNow();
  // May run past the end of the month; FromLocal carries it over, so 31 January plus 1 becomes 1
  // February.
  at.day += dayOffset;
  at.hour = hour;
  at.minute = min;
  at.second = sec;
  return TimeUtils::FromLocal(at);
}

// Positive for an instant still to come, negative for one gone by.
int64_t MillisecondsUntil(DateTime instant) { return (instant - TimeUtils::Now()).count(); }

// The digits text[pos, pos + count) as a number; nullopt unless they are all digits.
std::optional<int> Digits(std::string_view text, size_t pos, size_t count) {
  // Does no bounds check: the caller must know that pos + count lies within the text.
  int value = 0;
  const char* first = text.data() + pos;
  const auto [end, error] = std::from_chars(first, first + count, value);
  // from_chars reads "-5" as a whole number, hence the sign test; "1:" stops early and fails the
  // end test.
  if (error != std::errc() || end != first + count || *first == '-' || *first == '+') return std::nullopt;
  return value;
}

}  // namespace

DateTime TimeUtils::Now() { return DateTime{milliseconds{GameClock().NowMs()}}; }

DateTime TimeUtils::AfterSeconds(double seconds) {
  // Halves go to the even millisecond in the default rounding mode: 0.0625 s is 62.5 ms and
  // becomes 62.
  return Now() + milliseconds{static_cast<int64_t>(std::nearbyint(seconds * 1000.0))};
}

engine::LocalDateTime TimeUtils::ToLocal(DateTime dateTime) {
  // Rounds down rather than towards zero, so 1 ms before 1970 falls in second -1, not 0.
  return GameClock().ToLocal(floor<seconds>(dateTime).time_since_epoch().count());
}

DateTime TimeUtils::FromLocal(const engine::LocalDateTime& local) {
  return DateTime{seconds{GameClock().FromLocal(local)}};
}

int64_t TimeUtils::GetTimeStamp() { return GameClock().NowMs(); }

int64_t TimeUtils::GetTimeStampInSeconds() {
  const milliseconds now{GameClock().NowMs()};
  int64_t whole = floor<seconds>(now).count();
  const int64_t rest = now.count() - whole * 1000;
  // 1500 ms gives whole 1 and rest 500, and as 1 is odd it goes up to 2; 2500 ms stays at 2.
  // Because of the floor, rest is 0 to 999 for negative times too.
  if (rest > 500 || (rest == 500 && (whole & 1) != 0)) ++whole;
  return whole;
}

int64_t TimeUtils::GetTimeInterval(int y, int m, int d, int hour, int min, int sec) {
  // Months and days are added as offsets from January and from the first, which is what lets them
  // overflow: year 2023, month 14, day 30 is 1 February 2024 plus 29 days, so 1 March 2024.
  const year_month months = year_month{year{y}, January} + std::chrono::months{m - 1};
  const sys_days date = sys_days{months / 1} + days{d - 1};
  const auto at = date + hours{hour} + minutes{min} + seconds{sec};
  return duration_cast<milliseconds>(at.time_since_epoch()).count();
}

int64_t TimeUtils::GetTimeIntervalOfToday(int hour, int min, int sec) {
  return MillisecondsUntil(TodayAt(0, hour, min, sec));
}

int64_t TimeUtils::GetTimeIntervalOfTomorrow(int hour, int min, int sec) {
  // Moves the calendar day instead of adding 24 hours. At 23:00, asking for 05:00 gives 6 hours,
  // or 21600000, if the clocks do not change that night.
  return MillisecondsUntil(TodayAt(1, hour, min, sec));
}

DateTime TimeUtils::GetDateTimeWithTS(int64_t ts) { return DateTime{milliseconds{ts}}; }

int TimeUtils::GetDayIntervalFrom(int64_t timestamp) {
  const sys_days then = CivilDay(ToLocal(GetDateTimeWithTS(timestamp)));
  const sys_days today = CivilDay(GameClock().LocalNow());
  // The sign is dropped, so a time stamp from tomorrow also counts as 1.
  return static_cast<int>(std::abs((today - then).count()));
}

int TimeUtils::GetDayIntervalFromActiveTime() {
  const std::string text = PrefsUtils::GetString(FirstActiveTime, "");
  if (text.empty()) return 0;
  int64_t timestamp = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), timestamp);
  // The whole text must be the number: "12x" parses as 12 but stops before the end, so it is
  // logged and counts as 0 days.
  if (error != std::errc() || end != text.data() + text.size()) {
    engine::Log::Warningf("TimeUtils: \"{}\" holds \"{}\", not a time stamp", FirstActiveTime, text);
    return 0;
  }
  return GetDayIntervalFrom(timestamp);
}

bool TimeUtils::IsToday(DateTime dateTime) { return CivilDay(ToLocal(dateTime)) == CivilDay(GameClock().LocalNow()); }

bool TimeUtils::IsYestodayOrLast(DateTime dateTime) {
  return CivilDay(ToLocal(dateTime)) < CivilDay(GameClock().LocalNow());
}

std::string TimeUtils::FormatTwoWithUnit(int totalSeconds) {
  const int s = std::max(totalSeconds, 0);
  // Only the two largest units are shown: 3725 gives 1 hour and 2 minutes, and the 5 seconds are
  // dropped.
  if (s >= 3600) return fmt::format("{}时{}分", s / 3600, s % 3600 / 60);
  return fmt::format("{}分{}秒", s / 60, s % 60);
}

std::string TimeUtils::FormatTwoWithoutUnit(int totalSeconds) {
  // 3599 gives "59:59" and 3600 gives "01:00:00".
  return totalSeconds < 3600 ? FormatTwoTime(totalSeconds) : FormatTime(totalSeconds);
}

std::string TimeUtils::FormatTwoTime(int totalSeconds) {
  const int s = std::max(totalSeconds, 0);
  return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

std::string TimeUtils::FormatTime(int totalSeconds) {
  const int s = std::max(totalSeconds, 0);
  // Hours do not wrap at a day: 90061 gives "25:01:01", where FormatDayTime gives "01:01:01:01".
  return fmt::format("{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

std::string TimeUtils::FormatDayTime(int totalSeconds) const {
  const int s = std::max(totalSeconds, 0);
  return fmt::format("{:02}:{:02}:{:02}:{:02}", s / 86400, s % 86400 / 3600, s % 3600 / 60, s % 60);
}

std::string TimeUtils::FormatDateTime(DateTime dateTime) {
  const engine::LocalDateTime l = ToLocal(dateTime);
  // The sign is printed separately, so the parts must be positive: -19800 s becomes 330 minutes
  // and reads "-05:30".
  const int offsetMinutes = std::abs(l.utcOffsetSeconds) / 60;
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}{}{:02}:{:02}", l.year, l.month, l.day, l.hour, l.minute,
                     l.second, l.utcOffsetSeconds < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
}

std::optional<DateTime> TimeUtils::ParseDateTime(std::string_view text) {
  // yyyy-MM-dd HH:mm:ss+hh:mm
  // 0123456789012345678901234
  if (text.size() != 25 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':' ||
      (text[19] != '+' && text[19] != '-') || text[22] != ':')
    return std::nullopt;
  // The size test above makes these fixed positions valid to read.
  const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
  const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
  const auto oh = Digits(text, 20, 2), om = Digits(text, 23, 2);
  if (!y || !mo || !d || !h || !mi || !s || !oh || !om) return std::nullopt;
  // The date check below does not cover the time of day, so it is limited here; a second of 60 is
  // refused.
  if (*h > 23 || *mi > 59 || *s > 59 || *oh > 23 || *om > 59) return std::nullopt;
  const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
  // Refuses days the calendar lacks, such as 29 February 2023, instead of carrying them over.
  if (!date.ok()) return std::nullopt;
  // The sign applies to hours and minutes together: "-05:30" is -330 minutes.
  const minutes offset = (text[19] == '-' ? -1 : 1) * (hours{*oh} + minutes{*om});
  // Local time is UTC plus the offset, so the offset is taken off: 08:00 at +08:00 is 00:00 UTC,
  // and 08:00 at -05:30 is 13:30 UTC.
  return DateTime{sys_days{date} + hours{*h} + minutes{*mi} + seconds{*s} - offset};
}
