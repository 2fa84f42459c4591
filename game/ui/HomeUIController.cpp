/*
 * Drives the home screen: its labels, boss bar, feature locks and skill buttons. OnEnter adds the
 * event listeners, brings the ship level, skill buttons, landing button and locks up to date, then
 * dispatches UPDATE_USER_INFO, which this screen also listens to. Later changes arrive through
 * those listeners or through direct calls such as UpdateCoin and TriggerSkill. Widgets are
 * optional, so each is tested before use, and listening_ keeps the adding and removing of
 * listeners paired.
 */
#include "game/ui/HomeUIController.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/framework/GameController.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/ShooterEventDefine.h"
#include "game/framework/persist/ShootGamePersistenDataHelper.h"
#include "game/framework/resource/StaticResourceManager.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/economy/UserInfoManager.h"
#include "game/gameplay/home/FighterSkillBtn.h"
#include "game/gameplay/shooter/Fighter.h"
#include "game/gameplay/shooter/LevelManager.h"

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

const std::vector<HomeUIController::Listener>& HomeUIController::Listeners() {
  // DISCOVER_NEW_SHIP is listed twice because one handler updates the landing button and the other
  // the level label. Adding and removing both read this table, so a new entry needs no second
  // edit.
  static const std::vector<Listener> listeners = {
      {ShooterEventDefine::UPDATE_USER_INFO, &HomeUIController::OnUserInfoUpdate},
      {ShooterEventDefine::DISCOVER_NEW_SHIP, &HomeUIController::OnDiscoverNewShip},
      {ShooterEventDefine::DISCOVER_NEW_SHIP, &HomeUIController::OnNewShipDiscover},
      {ShooterEventDefine::SHOW_LANDING_DIALOG, &HomeUIController::OnLandingDialogShow},
  };
  return listeners;
}

void HomeUIController::OnEnter() {
  GameUIControllerAbstract::OnEnter();
  // Without the flag, entering twice with no exit between would add every handler a second time.
  if (!listening_) {
    AddEventListeners(this, Listeners());
    listening_ = true;
  }
  // The handler uses neither argument and reads the level from UserInfoManager, so it can be
  // called directly with nulls.
  OnNewShipDiscover(nullptr, nullptr);
  RreshFighterSkillUnlock();
  CheckAndShowContinueLanding();
  UpdateUnlockFeature();
  // Dispatched after the listeners are added, so that this screen's own OnUserInfoUpdate is among
  // the receivers.
  EventManager::Instance().DispatchEvent(ShooterEventDefine::UPDATE_USER_INFO);
}

void HomeUIController::OnExit() {
  // Stops listening before the view goes, so that nothing reaches it half destroyed.
  RemoveListeners();
  GameUIControllerAbstract::OnExit();
}

// Covers an object destroyed without OnExit; after a normal exit the flag is already clear and
// this does nothing.
void HomeUIController::OnDestroy() { RemoveListeners(); }

void HomeUIController::RemoveListeners() {
  if (!listening_) return;
  listening_ = false;
  RemoveEventListeners(this, Listeners());
}

void HomeUIController::OnUserInfoUpdate(const void* sender, const EventArgs* args) {
  (void)sender;
  (void)args;
  // A logged-in player's WeChat avatar (UserInfoManager::GetUserImage) comes with the account login and
  // the picture download; everyone else sees the default picture.
  if (UserImage) UserImage->SetSprite(kDefaultUserPic);
}

void HomeUIController::OnDiscoverNewShip(const void* sender, const EventArgs* args) {
  (void)sender;
  (void)args;
  CheckAndShowContinueLanding();
}

void HomeUIController::OnNewShipDiscover(const void* sender, const EventArgs* args) {
  (void)sender;
  (void)args;
  if (UserLevel) UserLevel->SetText(UserLevelText(UserInfoManager::Instance().MaxLevel()));
}

void HomeUIController::OnLandingDialogShow(const void* sender, const EventArgs* args) {
  (void)sender;
  (void)args;
  if (UserInfoManager::Instance().MaxLevel() < kContinueLandingLevel) return;
  // Today's sign-in state is the cash-out service's; without it there is nothing to sign.
  engine::Log::Info("==> continue landing has signed today");
}

void HomeUIController::CheckAndShowContinueLanding() {
  if (!BtnContinueLanding) return;
  // The button shows from kContinueLandingLevel upwards, that level included.
  BtnContinueLanding->GetObject().SetActive(UserInfoManager::Instance().MaxLevel() >= kContinueLandingLevel);
}

// Pads to two digits: 7 gives "Lv.07", while 120 keeps all three.
std::string HomeUIController::UserLevelText(int maxLevel) { return fmt::format("Lv.{:02d}", maxLevel); }

// The count is in ten-thousandths of the unit shown: 12500 reads 1.25, 15000 reads 1.5 and 20000
// reads 2, each followed by the unit sign.
std::string HomeUIController::RedpacketText(float count) {
  // "0.##": two decimals at most, no trailing zeros.
  std::string text = fmt::format("{:.2f}", count / 10000.0f);
  // A finite number has a decimal point here, so the trimming stops there at the latest and leaves
  // the whole part alone: "100.00" becomes "100." and then "100".
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  // A tiny negative count ends up here: -20 is formatted as "-0.00" and trimmed to "-0".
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

void HomeUIController::UpdateLevel(const LevelInfo& levelInfo) {
  if (text_level) text_level->SetText(fmt::format("{} - {}", levelInfo.stage, levelInfo.level));
  for (size_t i = 0; i < img_level_points.size(); ++i) {
    engine::Image* point = img_level_points[i].Get();
    if (!point) continue;
    // Point i stands for level i + 1, so at level 3 the points 0, 1 and 2 are lit and the rest are
    // reset to the plain sprite.
    const bool reached = static_cast<long long>(i) < levelInfo.level;
    point->SetSprite(reached ? kLevelPointActive : kLevelPoint);
  }
  // Five levels to a stage: level 1 shows an empty bar, level 5 a full one.
  if (progress_level) progress_level->SetFillAmount(static_cast<float>(levelInfo.level - 1) * 0.25f);
}

int HomeUIController::PlayedStage() {
  // The row the battle plays; before the battle has started a level, the saved record's row.
  if (const LevelManager* levels = LevelManager::Instance(); levels && levels->currentLevelDatas)
    return levels->currentLevelDatas->Stage;
  const LevelInfo info = ShootGamePersistenDataHelper::GetLevelInfo();
  const LevelData* row = ShooterDataManager::Instance().GetLevelData(info.stage, info.level);
  // When the table has no row for the saved level, the stage counts as 1.
  return row ? row->Stage : 1;
}

void HomeUIController::UpdateUnlockFeature() {
  const int stage = PlayedStage();
  // One index ties the buttons, kUnlockStages and lockDescGo together, so all three must keep the
  // same order.
  const engine::Ref<engine::Button>* buttons[] = {&btn_dailyTask, &btn_cow, &btn_freeSpinWheel};
  StaticResourceManager* resources = StaticResourceManager::Instance();
  for (size_t i = 0; i < std::size(buttons); ++i) {
    // A feature opens on reaching its stage: with an unlock stage of 3, stage 2 is locked and
    // stage 3 is not.
    const bool locked = stage < kUnlockStages[i];
    // The list may be shorter than the buttons. It is handled before the button tests, so the lock
    // note still switches when a button or its image is absent.
    if (i < lockDescGo.size() && lockDescGo[i]) lockDescGo[i]->SetActive(locked);
    engine::Button* button = buttons[i]->Get();
    if (!button) continue;
    auto* image = button->GetObject().GetComponent<engine::Image>();
    if (!image) continue;
    // Cleared first, so that a feature unlocked since the last call loses its grey; a locked one
    // gets it back only when the resource manager exists.
    image->SetMaterial({});
    if (locked && resources) image->SetMaterial(resources->uiGrayMaterial);
  }
}

void HomeUIController::ShowBossBlood(bool show) {
  if (BossBloodBar) BossBloodBar->SetActive(show);
}

void HomeUIController::UpdateBossBlood(float fraction) {
  // A life fraction that is no number (a boss of no life) draws an empty bar.
  if (BossBloodProgress) BossBloodProgress->SetFillAmount(std::isfinite(fraction) ? fraction : 0.0f);
}

void HomeUIController::ShowBossComing(float seconds) {
  if (BossComingAnim) BossComingAnim->SetActive(true);
  // Drops the hide still pending from an earlier call. Otherwise, with 3 seconds each, a warning
  // raised 2 seconds after another would vanish after 1.
  CancelInvoke("HideBossComing");
  Invoke("HideBossComing", seconds, [this] { HideBossComing(); });
}

void HomeUIController::HideBossComing() {
  if (BossComingAnim) BossComingAnim->SetActive(false);
}

void HomeUIController::RreshFighterSkillUnlock() {
  const GameController* root = GameController::Instance();
  // With no GameController or no fighter the hero is null, and the loop below hides every skill
  // button it finds.
  const Fighter* hero = root ? root->fighter.Get() : nullptr;
  for (FighterSkillType skill : Fighter::kSkills) {
    FighterSkillBtn* button = GetBtnBySkillType(skill);
    if (!button) continue;
    button->Show(hero && hero->GetSkillLevel(skill) > 0);
    button->Active(false);
  }
}

FighterSkillBtn* HomeUIController::GetBtnBySkillType(FighterSkillType skillType) const {
  // The buttons must be bound in enum order starting at Crazy, as the index is the distance from
  // it. A type before Crazy gives a negative index and yields null, as does one beyond the list or
  // the third button, so callers must test the result.
  const int index = static_cast<int>(skillType) - static_cast<int>(FighterSkillType::Crazy);
  if (index < 0 || index >= static_cast<int>(fighterSkillBtns.size()) || index >= 3) return nullptr;
  return fighterSkillBtns[static_cast<size_t>(index)].Get();
}

void HomeUIController::TriggerSkill(FighterSkillType skillType, float tick, float full) {
  if (FighterSkillBtn* button = GetBtnBySkillType(skillType)) {
    // Only the trigger makes the button visible; UpdateSkillProgress refreshes the same two values
    // and leaves visibility alone.
    button->Show(true);
    button->Refresh(tick, full);
  }
}

void HomeUIController::UpdateSkillProgress(FighterSkillType skillType, float tick, float full) {
  if (FighterSkillBtn* button = GetBtnBySkillType(skillType)) button->Refresh(tick, full);
}

void HomeUIController::EndSkill(FighterSkillType skillType) {
  // Hides the button whatever the skill's level; the next TriggerSkill, or RreshFighterSkillUnlock
  // for a skill above level 0, shows it again.
  if (FighterSkillBtn* button = GetBtnBySkillType(skillType)) button->Show(false);
}
