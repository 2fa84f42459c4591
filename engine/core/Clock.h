#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace engine {

// Local calendar fields of an instant.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  // 0 = Sunday
  int yearDay = 0;  // 0..365
  int utcOffsetSeconds = 0;
};

// Wall-clock time and the local time zone. Injectable so tests can drive dates and zones.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t NowMs() const = 0;
  int64_t NowSeconds() const;
  // Calendar fields of a Unix time in the local zone.
  virtual LocalDateTime ToLocal(int64_t unixSeconds) const;
  // The Unix time of local calendar fields (out-of-range fields are normalised, as mktime does).
  virtual int64_t FromLocal(const LocalDateTime& local) const;
  LocalDateTime LocalNow() const { return ToLocal(NowSeconds()); }
};

// The device clock in the process's time zone (TZ).
class SystemClock : public Clock {
 public:
  int64_t NowMs() const override;
};

// A clock that only moves when told. Its zone is a fixed UTC offset, or the process's zone rules
// (TZ, with summer time) when no offset is given.
class ManualClock : public Clock {
 public:
  explicit ManualClock(int64_t nowMs = 0, std::optional<int> utcOffsetSeconds = std::nullopt)
      : nowMs_(nowMs), offset_(utcOffsetSeconds) {}

  int64_t NowMs() const override { return nowMs_.load(); }
  void SetNowMs(int64_t ms) { nowMs_ = ms; }
  void SetNowSeconds(int64_t s) { nowMs_ = s * 1000; }
  void AdvanceMs(int64_t ms) { nowMs_ += ms; }
  void AdvanceSeconds(double s) { nowMs_ += static_cast<int64_t>(s * 1000.0); }

  LocalDateTime ToLocal(int64_t unixSeconds) const override;
  int64_t FromLocal(const LocalDateTime& local) const override;

 private:
  std::atomic<int64_t> nowMs_;
  std::optional<int> offset_;
};

}  // namespace engine
