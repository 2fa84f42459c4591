#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/BigInteger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/dialog/GameUIControllerAbstract.h"
#include "game/framework/events/EventArgs.h"
#include "game/framework/events/EventListeners.h"
#include "game/framework/persist/FighterSkillType.h"
#include "game/framework/persist/LevelInfo.h"

class FighterSkillBtn;

// The home screen: the heads-up display over the battle and the board. The home state calls its
// update operations when game actions arrive; the view also listens to the user-info, new-ship and
// landing events itself while the home screen is entered.
class HomeUIController : public GameUIControllerAbstract {
  SKY_COMPONENT(HomeUIController)

 public:
  static constexpr const char* kDefaultUserPic = "Altas/img_default_user_pic_ui_tex";
  static constexpr const char* kLevelPoint = "Background/img_hongbao_prosses_point_ui_tex";
  static constexpr const char* kLevelPointActive = "Background/img_hongbao_prosses_point_active_ui_tex";
  // The highest ship level from which the sign-in calendar is offered.
  static constexpr int kContinueLandingLevel = 5;
  // The first stage of each feature button, in the order of lockDescGo: tasks, hero, spin wheel.
  static constexpr int kUnlockStages[3] = {2, 3, 5};

  engine::Ref<engine::Image> UserImage;
  engine::Ref<engine::Text> UserLevel;
  engine::Ref<engine::Text> text_level;
  std::vector<engine::Ref<engine::Image>> img_level_points;
  engine::Ref<engine::Image> progress_level;
  engine::Ref<engine::Text> text_coin;
  engine::Ref<engine::Text> text_diamond;
  engine::Ref<engine::Text> text_redpacketCoin;
  engine::Ref<engine::Button> BtnContinueLanding;
  engine::Ref<engine::SceneObject> BossBloodBar;
  engine::Ref<engine::Image> BossBloodProgress;
  engine::Ref<engine::SceneObject> BossComingAnim;
  engine::Ref<engine::Button> btn_dailyTask;
  engine::Ref<engine::Button> btn_cow;
  engine::Ref<engine::Button> btn_freeSpinWheel;
  std::vector<engine::Ref<engine::SceneObject>> lockDescGo;
  // Where the coins of a sold ship start from.
  engine::Ref<engine::Transform> btn_recycle;
  // The hero's skill buttons: [0] rage, [1] twin, [2] laser.
  std::vector<engine::Ref<FighterSkillBtn>> fighterSkillBtns;

  const std::vector<std::string>& actions() const override;

  // Entering the home screen: listens to its events, then shows the level badge, the sign-in button,
  // the feature locks and the avatar.
  void OnEnter() override;
  // Stops listening, then destroys the view.
  void OnExit() override;

  // The balances in short form (1234 -> 1.23K).
  void UpdateCoin(const engine::BigInteger& count);
  void UpdateDiamond(const engine::BigInteger& count);

  // `count` red-packet coins shown in yuan (10000 coins to one), at most two decimals: "1.23元".
  void UpdateRedpacketCoin(float count);
  // "stage - level", a lit dot for each level below `level`'s number, the bar at (level - 1) / 4.
  void UpdateLevel(const LevelInfo& levelInfo);
  void ShowBossBlood(bool show);
  // `fraction` of the boss's life left, 0..1.
  void UpdateBossBlood(float fraction);
  // Shows the boss warning for `seconds`.
  void ShowBossComing(float seconds);
  void HideBossComing();
  // The feature buttons' grey and lock notes for the stage being played.
  void UpdateUnlockFeature();
  // The sign-in button is there from the highest ship level 5 on.
  void CheckAndShowContinueLanding();

  // Shows the button of each skill the hero has unlocked (level above 0), its overlay off.
  void RreshFighterSkillUnlock();
  FighterSkillBtn* GetBtnBySkillType(FighterSkillType skillType) const;
  // The skill buttons drive themselves; these are for whoever wants to drive one by hand.
  void TriggerSkill(FighterSkillType skillType, float tick, float full);
  void UpdateSkillProgress(FighterSkillType skillType, float tick, float full);
  void EndSkill(FighterSkillType skillType);

  // The texts the view shows.
  static std::string RedpacketText(float count);
  static std::string UserLevelText(int maxLevel);

  void Bind(engine::Fields& f) override;

  // The stage of the level row being played; before the battle has started a level, the saved
  // level's row, or stage 1 when the save names no row (the battle then starts at stage 1, level 1).
  static int PlayedStage();

 protected:
  void OnDestroy() override;

 private:
  void OnUserInfoUpdate(const void* sender, const EventArgs* args);
  void OnDiscoverNewShip(const void* sender, const EventArgs* args);
  void OnNewShipDiscover(const void* sender, const EventArgs* args);
  void OnLandingDialogShow(const void* sender, const EventArgs* args);
  void RemoveListeners();

  using Listener = EventListener<HomeUIController>;
  // In registration order: the two new-ship listeners run sign-in check first, then the badge.
  static const std::vector<Listener>& Listeners();
  bool listening_ = false;
};
