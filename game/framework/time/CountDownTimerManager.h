#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/framework/singleton/TSingleton.h"
#include "game/framework/time/CountDownTimer.h"
#include "game/framework/time/RegisterTimer.h"

// The game's named countdowns, one timer object per label and run of the game, created on demand from
// the end instant stored under the label.
class CountDownTimerManager : public TSingleton<CountDownTimerManager> {
  SKY_SINGLETON(CountDownTimerManager)

 public:
  // Stores the end instant `tick` seconds from now under `label`; creates no timer.
  void NewTimer(std::string_view label, float tick);
  // The timer of the label. A label missing from the store (or holding a text that is not an end
  // instant) first gets a new end `defaultTick` seconds from now. The timer object is made on the
  // first call of a run; the `isTemp` of later calls is not applied. The reference stays valid for the
  // run of the game.
  CountDownTimer& GetCountDownTimer(std::string_view label, bool isTemp, float defaultTick);
  CountDownTimer& GetCountDownTimer(RegisterTimer label, bool isTemp, float defaultTick);
  // Deletes the label from the store (true), or answers false when it is not there. A timer object
  // of the label stays.
  bool DestroyCountDownTimer(std::string_view label);
  bool DestroyCountDownTimer(RegisterTimer label);
  // At the end of the game: deletes from the store the label of every temporary timer of this run.
  void OnDestroy();
  // At start-up, before the first GetCountDownTimer: deletes the labels of the registered (temporary)
  // timers that a previous run left in the store because it was killed before OnDestroy.
  void DeleteLeftoverTempTimers();

 private:
  CountDownTimerManager() = default;

  std::map<std::string, CountDownTimer, std::less<>> timerDic;
};
