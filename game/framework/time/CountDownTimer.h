#pragma once

#include <string>

#include "game/framework/time/DateTime.h"

// A named countdown to an end instant. The end also lives in the settings store under the label (in
// the text form of TimeUtils::FormatDateTime), so a countdown can outlast the run of the game; a
// temporary one is deleted from the store when the game ends. Times are the engine's clock.
class CountDownTimer {
 public:
  CountDownTimer(DateTime end, bool temp, std::string key);

  // Starts over: the countdown ends `defaultTick` seconds from now, under the label too.
  void reset(float defaultTick);
  // Ends the countdown now (a reset with 0).
  void finish();
  // Seconds until the end; negative once it has passed.
  double seconds() const;
  // Whether the countdown has ended. Once true it stays true, even if the clock is set back, until the
  // next reset.
  bool isFinish();
  // The time left as "mm:ss": the minutes and seconds of the span (hours are not shown: the skill
  // cooldowns last minutes), "00:00" once the end has passed.
  std::string formatStr() const;

  DateTime endTime() const { return endTime_; }
  const std::string& label() const { return label_; }
  // Seconds of the last reset; 0 for a countdown taken from the store.
  float duration() const { return duration_; }
  bool isTemp() const { return isTemp_; }

 private:
  DateTime endTime_;
  std::string label_;
  bool _finish = false;
  float duration_ = 0;
  bool isTemp_;
};
