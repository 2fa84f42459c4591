/*
 * Mirrors a skill's cooldown timer onto its button. OnEnable fetches the timer for skillType, and
 * Update polls it each frame to set the fill, the seconds, the overlay and whether the button can
 * be pressed. Nothing here starts the timer or uses the skill.
 */
#include "game/gameplay/home/FighterSkillBtn.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/framework/time/CountDownTimer.h"
#include "game/gameplay/shooter/Fighter.h"

SKY_REGISTER_COMPONENT(FighterSkillBtn);

void FighterSkillBtn::Bind(engine::Fields& f) {
  f.Ref("btn", btn);
  f.Ref("activeGo", activeGo);
  f.Ref("text_cd", text_cd);
  f.Ref("img_progress", img_progress);
  // The skill's number: 1001 rage, 1002 twin, 1003 laser.
  f.Value("skillType", skillType);
  f.Value("fullCD", fullCD);
}

void FighterSkillBtn::OnEnable() {
  // Fetched once and kept; if none was found, the next enable tries again, and until then Update
  // leaves the button alone.
  if (!countDownTimer) countDownTimer = Fighter::GetCountDownTimerBySkill(skillType);
}

void FighterSkillBtn::Update() {
  if (!countDownTimer) return;
  const bool running = !countDownTimer->isFinish();
  if (running) {
    const double left = countDownTimer->seconds();
    Refresh(static_cast<float>(left), countDownTimer->duration());
    if (text_cd) text_cd->SetText(std::to_string(WholeSeconds(left)));
  }
  Active(running);
  if (btn) btn->SetInteractable(!running);
}

void FighterSkillBtn::Show(bool show) { GetObject().SetActive(show); }

void FighterSkillBtn::Active(bool active) {
  // Update calls this every frame, so the state is touched only when it differs.
  if (activeGo && activeGo->ActiveSelf() != active) activeGo->SetActive(active);
}

void FighterSkillBtn::Refresh(float remainTime, float duration) {
  if (!img_progress) return;
  // A cooldown of unknown length (taken from the store) or of none shows no fill.
  const float share = duration > 0 ? remainTime / duration : 0.0f;
  // With 15 of 60 seconds left the fill is 0.25.
  img_progress->SetFillAmount(std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 0.0f);
}

int FighterSkillBtn::WholeSeconds(double seconds) {
  // These tests come before the cast, because converting NaN or an out-of-range double to int is
  // undefined. 12.9 gives 12, and the last second shows 0.
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  return seconds >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(seconds);
}
