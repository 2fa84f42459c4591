#include "game/ui/HomeUIController.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/framework/GameController.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/home/FighterSkillBtn.h"
#include "game/gameplay/shooter/Fighter.h"

SKY_REGISTER_COMPONENT(HomeUIController);

void HomeUIController::Bind(engine::Fields& f) {
  f.Ref("UserImage", UserImage);
  f.Ref("UserLevel", UserLevel);
  f.Ref("text_level", text_level);
  f.Refs("img_level_points", img_level_points);
  f.Ref("progress_level", progress_level);
  f.Ref("text_coin", text_coin);
  f.Ref("text_diamond", text_diamond);
  f.Ref("text_redpacketCoin", text_redpacketCoin);
  f.Ref("BtnContinueLanding", BtnContinueLanding);
  f.Ref("BossBloodBar", BossBloodBar);
  f.Ref("BossBloodProgress", BossBloodProgress);
  f.Ref("BossComingAnim", BossComingAnim);
  f.Ref("btn_dailyTask", btn_dailyTask);
  f.Ref("btn_cow", btn_cow);
  f.Ref("btn_freeSpinWheel", btn_freeSpinWheel);
  f.Refs("lockDescGo", lockDescGo);
  f.Ref("btn_recycle", btn_recycle);
  f.Refs("fighterSkillBtns", fighterSkillBtns);
}

const std::vector<std::string>& HomeUIController::actions() const {
  static const std::vector<std::string> list = {
      "UpdateCoin",         "UpdateDiamond",       "UpdateLevel",     "ShowGetDiamond",
      "ShowBossBlood",      "UpdateBossBlood",     "ShowBossComing",  "ShowLimitRedPacket",
      "Show7DayActivity",   "ShowContinueLanding", "Recycle",         "StartCrazySkill",
      "StartTwinSkill",     "StartLaserSkill",     "EndSkill",        "UpdateSkill",
      "ShowTaskDialog",     "ShowFreeSpinWheel",   "ShowFighterPage", "ShowDrawPhonePage",
      "UpdateRedpacketCoin"};
  return list;
}

void HomeUIController::OnEnter() {
  GameUIControllerAbstract::OnEnter();
  RreshFighterSkillUnlock();
}

std::string HomeUIController::RedpacketText(float count) {
  // "0.##": two decimals at most, no trailing zeros.
  std::string text = fmt::format("{:.2f}", count / 10000.0f);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text + "元";
}

void HomeUIController::UpdateCoin(const engine::BigInteger& count) {
  if (text_coin) text_coin->SetText(ItemManager::GetSuffix(count));
}

void HomeUIController::UpdateDiamond(const engine::BigInteger& count) {
  if (text_diamond) text_diamond->SetText(ItemManager::GetSuffix(count));
}

void HomeUIController::UpdateRedpacketCoin(float count) {
  if (text_redpacketCoin) text_redpacketCoin->SetText(RedpacketText(count));
}

void HomeUIController::ShowBossBlood(bool show) {
  if (BossBloodBar) BossBloodBar->SetActive(show);
}

void HomeUIController::UpdateBossBlood(float fraction) {
  if (BossBloodProgress) BossBloodProgress->SetFillAmount(fraction);
}

void HomeUIController::ShowBossComing(float seconds) {
  if (BossComingAnim) BossComingAnim->SetActive(true);
  CancelInvoke("HideBossComing");
  Invoke("HideBossComing", seconds, [this] { HideBossComing(); });
}

void HomeUIController::HideBossComing() {
  if (BossComingAnim) BossComingAnim->SetActive(false);
}

void HomeUIController::RreshFighterSkillUnlock() {
  const GameController* root = GameController::Instance();
  const Fighter* hero = root ? root->fighter.Get() : nullptr;
  for (FighterSkillType skill : Fighter::kSkills) {
    FighterSkillBtn* button = GetBtnBySkillType(skill);
    if (!button) continue;
    button->Show(hero && hero->GetSkillLevel(skill) > 0);
    button->Active(false);
  }
}

FighterSkillBtn* HomeUIController::GetBtnBySkillType(FighterSkillType skillType) const {
  const int index = static_cast<int>(skillType) - static_cast<int>(FighterSkillType::Crazy);
  if (index < 0 || index >= static_cast<int>(fighterSkillBtns.size()) || index >= 3) return nullptr;
  return fighterSkillBtns[static_cast<size_t>(index)].Get();
}

void HomeUIController::TriggerSkill(FighterSkillType skillType, float tick, float full) {
  if (FighterSkillBtn* button = GetBtnBySkillType(skillType)) {
    button->Show(true);
    button->Refresh(tick, full);
  }
}

void HomeUIController::UpdateSkillProgress(FighterSkillType skillType, float tick, float full) {
  if (FighterSkillBtn* button = GetBtnBySkillType(skillType)) button->Refresh(tick, full);
}

void HomeUIController::EndSkill(FighterSkillType skillType) {
  if (FighterSkillBtn* button = GetBtnBySkillType(skillType)) button->Show(false);
}
