#pragma once

#include <string>

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The seven-day activity's home button: the days left of the activity under it, refreshed every second
// of real time; it goes away once the player's active days have used the activity up. Its tap is the
// game action "Show7DayActivity".
class BtnSevenDay : public engine::Behavior {
  SKY_COMPONENT(BtnSevenDay)

 public:
  // The activity's days after the first one.
  static constexpr int kActivityDays = 6;

  engine::Ref<engine::Text> TxtTime;
  float TimeTick = 0.0f;

  // Shown with "剩余N天" while N = 6 - `activeDays` is above 0, hidden otherwise.
  void ShowDaysLeft(int activeDays);
  static std::string DaysLeftText(int daysLeft);

  void Bind(engine::Fields& f) override;

 protected:
  void Update() override;

 private:
  void Refresh();
};
