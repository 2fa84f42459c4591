#include "game/framework/time/CountDownTimer.h"

#include <fmt/format.h>

#include <utility>

#include "game/framework/prefs/PrefsUtils.h"
#include "game/framework/time/TimeUtils.h"

CountDownTimer::CountDownTimer(DateTime end, bool temp, std::string key)
    : endTime_(end), label_(std::move(key)), isTemp_(temp) {}

void CountDownTimer::reset(float defaultTick) {
  _finish = false;
  duration_ = defaultTick;
  endTime_ = TimeUtils::AfterSeconds(defaultTick);
  PrefsUtils::SetString(label_, TimeUtils::FormatDateTime(endTime_));
}

void CountDownTimer::finish() { reset(0); }

double CountDownTimer::seconds() const { return static_cast<double>((endTime_ - TimeUtils::Now()).count()) / 1000.0; }

bool CountDownTimer::isFinish() {
  if (!_finish && seconds() <= 0) _finish = true;
  return _finish;
}

std::string CountDownTimer::formatStr() const {
  const int64_t left = std::chrono::floor<std::chrono::seconds>(endTime_ - TimeUtils::Now()).count();
  if (left <= 0) return "00:00";
  return fmt::format("{:02}:{:02}", left / 60 % 60, left % 60);
}
