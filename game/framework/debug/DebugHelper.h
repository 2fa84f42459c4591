#pragma once

#include <string_view>

#include "game/framework/singleton/TSingleton.h"

// The testers' switches. `enableDebug` is the Android side's debug mode, read once when the game
// starts, before anything else: the debug panel, keyboard shortcuts and other testing tools exist only
// while it is on. The stored switches and tuning overrides matter only with `isDebug` on.
class DebugHelper : public TSingleton<DebugHelper> {
  SKY_SINGLETON(DebugHelper)

 public:
  static constexpr const char* kJavaClass = "BridgeHelper";
  // Settings-store keys (ints, 1 on).
  static constexpr std::string_view DEBUG_STATE = "DEBUG_STATE";
  static constexpr std::string_view DEBUG_STATE_HOME_NEW_UI = "DEBUG_STATE_HOME_NEW_UI";

  bool enableDebug = false;
  // Tuning overrides, 0 unless set.
  int mLimitLevel12 = 0;
  int mLimitLevel10 = 0;
  int mLessThan5 = 0;
  int mLessThan3 = 0;
  int mLessThan6 = 0;
  int mLessThan7 = 0;
  int mWatchVideoCount = 0;

  // Asks BridgeHelper.getDebugMode; a bridge failure is logged and leaves debugging off.
  void Init();

  // True when "DEBUG_STATE" holds the int 1 (reading writes nothing).
  bool isDebug() const;
  void SetIsDebug(bool value);
  bool IsHomeNewUI() const;
  void SetIsHomeNewUI(bool value);

  // 0 unless `isDebug`; then the override when positive, else 0.
  int getWatchVideoCount() const;
  // The number in the name unless `isDebug` and the override is positive.
  int getLimitLevel12() const { return Limit(12, mLimitLevel12); }
  int getLimitLevel10() const { return Limit(10, mLimitLevel10); }
  int getLessThan5() const { return Limit(5, mLessThan5); }
  int getLessThan3() const { return Limit(3, mLessThan3); }
  int getLessThan6() const { return Limit(6, mLessThan6); }
  int getLessThan7() const { return Limit(7, mLessThan7); }

 private:
  DebugHelper() = default;

  int Limit(int normal, int value) const { return isDebug() && value > 0 ? value : normal; }
};
