/*
 * Keeps a countdown in two places: its end as text in the settings store, and a timer object in
 * timerDic built from that text on first demand. NewTimer and the deleting methods touch the store
 * alone. DeleteLeftoverTempTimers has to run before timers are fetched, or it would wipe labels in
 * use.
 */
#include "game/framework/time/CountDownTimerManager.h"

#include "engine/core/Log.h"
#include "game/framework/prefs/PrefsUtils.h"
#include "game/framework/time/TimeUtils.h"

void CountDownTimerManager::NewTimer(std::string_view label, float tick) {
  // The text has whole seconds: 5 s from 10:00:00.700 is stored as 10:00:05, not 10:00:05.700.
  PrefsUtils::SetString(label, TimeUtils::FormatDateTime(TimeUtils::AfterSeconds(tick)));
}

CountDownTimer& CountDownTimerManager::GetCountDownTimer(std::string_view label, bool isTemp, float defaultTick) {
  if (!PrefsUtils::IsExist(label)) NewTimer(label, defaultTick);
  if (auto found = timerDic.find(label); found != timerDic.end()) return found->second;
  std::optional<DateTime> end = TimeUtils::ParseDateTime(PrefsUtils::GetString(label, ""));
  if (!end) {
    engine::Log::Warningf("CountDownTimerManager: \"{}\" holds no end time; the countdown starts over", label);
    NewTimer(label, defaultTick);
    // Reads back what NewTimer just wrote, so the object and the store hold the same end.
    end = TimeUtils::ParseDateTime(PrefsUtils::GetString(label, ""));
  }
  // Map nodes do not move, so references handed out earlier survive this insertion.
  return timerDic.try_emplace(std::string(label), end.value(), isTemp, std::string(label)).first->second;
}

CountDownTimer& CountDownTimerManager::GetCountDownTimer(RegisterTimer label, bool isTemp, float defaultTick) {
  return GetCountDownTimer(NameOf(label), isTemp, defaultTick);
}

bool CountDownTimerManager::DestroyCountDownTimer(std::string_view label) {
  if (!PrefsUtils::IsExist(label)) return false;
  PrefsUtils::DeleteKey(label);
  return true;
}

bool CountDownTimerManager::DestroyCountDownTimer(RegisterTimer label) { return DestroyCountDownTimer(NameOf(label)); }

void CountDownTimerManager::OnDestroy() {
  for (const auto& [label, timer] : timerDic)
    if (timer.isTemp()) PrefsUtils::DeleteKey(label);
}

void CountDownTimerManager::DeleteLeftoverTempTimers() {
  for (const EnumMember<RegisterTimer>& timer : EnumMembers(RegisterTimer{})) PrefsUtils::DeleteKey(timer.name);
}
