#include "game/gameplay/home/BtnSevenDay.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/home/SecondTick.h"

SKY_REGISTER_COMPONENT(BtnSevenDay);

void BtnSevenDay::Bind(engine::Fields& f) {
  f.Ref("TxtTime", TxtTime);
  f.Value("TimeTick", TimeTick);
}

void BtnSevenDay::Update() {
  if (SecondTick(TimeTick, engine::Engine::Current().GetTime().UnscaledDeltaTime())) Refresh();
}

void BtnSevenDay::Refresh() {
  // The player's active days are the cash-out account's open days, which the cash-out service reports;
  // until it does they are unknown and the activity is not offered.
  GetObject().SetActive(false);
}

void BtnSevenDay::ShowDaysLeft(int activeDays) {
  const int daysLeft = kActivityDays - activeDays;
  if (daysLeft <= 0) {
    GetObject().SetActive(false);
    return;
  }
  GetObject().SetActive(true);
  if (TxtTime) TxtTime->SetText(DaysLeftText(daysLeft));
}

std::string BtnSevenDay::DaysLeftText(int daysLeft) { return fmt::format("剩余{}天", daysLeft); }
