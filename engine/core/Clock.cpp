/*
 * Converts between Unix seconds and calendar fields, either by the process's zone rules or by a
 * fixed offset. Both clocks share the same field mapping, and the manual clock falls back to the
 * base conversions when it has no offset.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

LocalDateTime FromTm(const std::tm& t, int offset) {
  LocalDateTime l;
  // The C library counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 is January
  // 2024.
  l.year = t.tm_year + 1900;
  l.month = t.tm_mon + 1;
  l.day = t.tm_mday;
  l.hour = t.tm_hour;
  l.minute = t.tm_min;
  l.second = t.tm_sec;
  l.weekday = t.tm_wday;
  l.yearDay = t.tm_yday;
  l.utcOffsetSeconds = offset;
  return l;
}

std::tm ToTm(const LocalDateTime& l) {
  std::tm t{};
  t.tm_year = l.year - 1900;
  t.tm_mon = l.month - 1;
  t.tm_mday = l.day;
  t.tm_hour = l.hour;
  t.tm_min = l.minute;
  t.tm_sec = l.second;
  // A negative value lets mktime work out whether summer time applies on that date.
  t.tm_isdst = -1;
  return t;
}

// Plain division rounds toward zero. For -1500 ms, -1500 / 1000 is -1 with a remainder, and the
// signs differ, so 1 is taken off and the result is -2.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t Clock::NowSeconds() const { return FloorDiv(NowMs(), 1000); }

LocalDateTime Clock::ToLocal(int64_t unixSeconds) const {
  const std::time_t tt = static_cast<std::time_t>(unixSeconds);
  std::tm t{};
  localtime_r(&tt, &t);
  return FromTm(t, static_cast<int>(t.tm_gmtoff));
}

// The weekday, year day and offset of the input are ignored, and normalising touches only the
// copy.
int64_t Clock::FromLocal(const LocalDateTime& local) const {
  std::tm t = ToTm(local);
  return static_cast<int64_t>(std::mktime(&t));
}

int64_t SystemClock::NowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalDateTime ManualClock::ToLocal(int64_t unixSeconds) const {
  if (!offset_) return Clock::ToLocal(unixSeconds);
  // Shifts the instant, then reads it as UTC: with offset 7200, time 0 becomes 02:00.
  const std::time_t tt = static_cast<std::time_t>(unixSeconds + *offset_);
  std::tm t{};
  gmtime_r(&tt, &t);
  return FromTm(t, *offset_);
}

int64_t ManualClock::FromLocal(const LocalDateTime& local) const {
  if (!offset_) return Clock::FromLocal(local);
  std::tm t = ToTm(local);
  t.tm_isdst = 0;
  // Undoes the shift in ToLocal: 02:00 on 1 January 1970 is 7200, minus 7200 gives 0.
  return static_cast<int64_t>(timegm(&t)) - *offset_;
}

}  // namespace engine
