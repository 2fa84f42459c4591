#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "game/framework/time/DateTime.h"

// The game's clock arithmetic: Unix time stamps, milliseconds until a local time of day, calendar-day
// comparisons, the texts of remaining times, and the stored text of an instant. "Now" is always the
// engine's clock and "local" its time zone, so tests drive both.
class TimeUtils {
 public:
  // Settings key of the first start's Unix time in milliseconds (decimal text); no code of ours writes it.
  static constexpr std::string_view FirstActiveTime = "FirstActiveTime";

  // Unix time in milliseconds.
  static int64_t GetTimeStamp();
  // Unix time in whole seconds, to the nearest second (halves go to the even neighbour).
  static int64_t GetTimeStampInSeconds();
  // Milliseconds from 1970-01-01 00:00:00 to the given calendar time taken as it is, with no time zone;
  // out-of-range months, days and times carry over.
  static int64_t GetTimeInterval(int y, int m, int d, int hour, int min, int sec);
  // Milliseconds from now to today at that local time; negative once it has passed.
  static int64_t GetTimeIntervalOfToday(int hour, int min, int sec);
  // Milliseconds from now to tomorrow at that local time (a summer-time change in between counts).
  static int64_t GetTimeIntervalOfTomorrow(int hour, int min, int sec);
  // The instant of a Unix time in milliseconds.
  static DateTime GetDateTimeWithTS(int64_t ts);
  // Whole calendar days between the local date of `timestamp` (Unix milliseconds) and today, either way.
  static int GetDayIntervalFrom(int64_t timestamp);
  // GetDayIntervalFrom of "FirstActiveTime"; 0 while that key is missing, empty or not a number.
  static int GetDayIntervalFromActiveTime();
  // Whether the local date of `dateTime` is today.
  static bool IsToday(DateTime dateTime);
  // Whether the local date of `dateTime` is before today.
  static bool IsYestodayOrLast(DateTime dateTime);

  // Remaining-time texts of a count of seconds; a negative count reads as 0. Zero-filled parts have
  // two digits at least.
  // From an hour on "1时2分" (hours, minutes), below "2分5秒" (minutes, seconds); no zero-filling.
  static std::string FormatTwoWithUnit(int totalSeconds);
  // Below an hour "mm:ss", from an hour on "hh:mm:ss".
  static std::string FormatTwoWithoutUnit(int totalSeconds);
  // "mm:ss" with all the minutes, never hours ("62:05").
  static std::string FormatTwoTime(int totalSeconds);
  // "hh:mm:ss".
  static std::string FormatTime(int totalSeconds);
  // "dd:hh:mm:ss" (days, hours of the day, minutes, seconds).
  std::string FormatDayTime(int totalSeconds) const;

  // The engine clock's now.
  static DateTime Now();
  // The instant `seconds` from now, to the nearest millisecond.
  static DateTime AfterSeconds(double seconds);
  // Local calendar fields of an instant (to the second).
  static engine::LocalDateTime ToLocal(DateTime dateTime);
  // The instant of local calendar fields. Out-of-range fields carry over (day 32 of December is the
  // first of January); a local time skipped by summer time moves on by the skipped hour.
  static DateTime FromLocal(const engine::LocalDateTime& local);

  // The stored form of an instant: its local time and the zone's offset from UTC at that instant,
  // "yyyy-MM-dd HH:mm:ss+hh:mm" (for instance "2024-04-01 08:00:00+08:00"), to the second (the
  // milliseconds are dropped). With the offset the text names one instant even in the hour that
  // repeats when summer time ends.
  static std::string FormatDateTime(DateTime dateTime);
  // The instant of a text in exactly that form; nullopt for anything else (an impossible date too).
  static std::optional<DateTime> ParseDateTime(std::string_view text);
};
