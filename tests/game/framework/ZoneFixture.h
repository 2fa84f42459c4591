#pragma once

#include <memory>
#include <optional>
#include <ostream>

#include "engine/core/Clock.h"
#include "tests/game/framework/TableFixture.h"
#include "tests/support/ScopedTz.h"

namespace skytest {

// A time zone to run a test in: a fixed offset from UTC, or the process's rules from a TZ text.
struct Zone {
  const char* name;
  std::optional<int> fixedOffsetSeconds;
  const char* tz = nullptr;
};

inline void PrintTo(const Zone& zone, std::ostream* os) { *os << zone.name; }

inline const Zone kUtcPlus8{"UtcPlus8", 8 * 3600};
// Central European time: summer time from the last Sunday of March (02:00 to 03:00) to the last Sunday
// of October (03:00 back to 02:00).
inline const Zone kCentralEurope{"CentralEurope", std::nullopt, "CET-1CEST,M3.5.0,M10.5.0/3"};
// US Eastern time, behind UTC: summer time from the second Sunday of March to the first of November.
inline const Zone kUsEastern{"UsEastern", std::nullopt, "EST5EDT,M3.2.0,M11.1.0"};

// The game fixture with its tables, on a driven clock in a chosen zone.
class ZoneFixture : public TableFixture {
 protected:
  void UseZone(const Zone& zone) {
    tz_.reset();
    if (zone.tz) tz_.emplace(zone.tz);
    UseClock(std::make_shared<engine::ManualClock>(0, zone.fixedOffsetSeconds));
  }
  // Puts the clock at a local time of the zone.
  void SetLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    clock_->SetNowSeconds(LocalSeconds(year, month, day, hour, minute, second));
  }
  int64_t LocalSeconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) const {
    return clock_->FromLocal(engine::LocalDateTime{year, month, day, hour, minute, second});
  }

 private:
  std::optional<ScopedTz> tz_;
};

}  // namespace skytest
