#include "game/gameplay/home/BtnLimitRedPacket.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "game/framework/time/TimeUtils.h"
#include "game/gameplay/home/SecondTick.h"

SKY_REGISTER_COMPONENT(BtnLimitRedPacket);

namespace {

// The whole seconds of `seconds`, truncated; no number counts as none left.
int WholeSeconds(double seconds) {
  if (std::isnan(seconds)) return 0;
  constexpr double kMax = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::trunc(seconds), -kMax, kMax));
}

}  // namespace

void BtnLimitRedPacket::Bind(engine::Fields& f) {
  f.Ref("TimeTips", TimeTips);
  f.Ref("TxtTime", TxtTime);
  f.Ref("AnimReceived", AnimReceived);
  f.Value("TimeTick", TimeTick);
}

void BtnLimitRedPacket::OnStart() {
  if (AnimReceived) AnimReceived->speed = 0.0f;
}

void BtnLimitRedPacket::Update() {
  if (SecondTick(TimeTick, engine::Engine::Current().GetTime().UnscaledDeltaTime())) Refresh();
}

void BtnLimitRedPacket::Refresh() {
  // Which packet is ready and when the next one comes are the timed red packets' own; without them
  // there is nothing to take.
  GetObject().SetActive(false);
}

void BtnLimitRedPacket::ShowReceivable() {
  if (TxtTime) TxtTime->SetText(kReceivable);
  if (AnimReceived) AnimReceived->speed = 1.0f;
}

void BtnLimitRedPacket::ShowCountdown(double seconds) {
  const int whole = WholeSeconds(seconds);
  if (whole <= 0) {
    ShowReceivable();
    return;
  }
  if (TxtTime) TxtTime->SetText(TimeUtils::FormatTwoWithoutUnit(whole));
  if (AnimReceived) {
    AnimReceived->Play(kWaitState, 0, kWaitStateTime);
    AnimReceived->speed = 0.0f;
  }
}
