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
#include "game/framework/persist/FighterSkillType.h"

class FighterSkillBtn;

// The home screen: the heads-up display over the battle and the board. The home state calls its
// update operations when game actions arrive.
class HomeUIController : public GameUIControllerAbstract {
  SKY_COMPONENT(HomeUIController)

 public:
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
  void OnEnter() override;

  // The balances in short form (1234 -> 1.23K).
  void UpdateCoin(const engine::BigInteger& count);
  void UpdateDiamond(const engine::BigInteger& count);

  // `count` red-packet coins shown in yuan (10000 coins to one), at most two decimals: "1.23元".
  void UpdateRedpacketCoin(float count);
  void ShowBossBlood(bool show);
  // `fraction` of the boss's life left, 0..1.
  void UpdateBossBlood(float fraction);
  // Shows the boss warning for `seconds`.
  void ShowBossComing(float seconds);
  void HideBossComing();

  // Shows the button of each skill the hero has unlocked (level above 0), its overlay off.
  void RreshFighterSkillUnlock();
  FighterSkillBtn* GetBtnBySkillType(FighterSkillType skillType) const;
  // The skill buttons drive themselves; these are for whoever wants to drive one by hand.
  void TriggerSkill(FighterSkillType skillType, float tick, float full);
  void UpdateSkillProgress(FighterSkillType skillType, float tick, float full);
  void EndSkill(FighterSkillType skillType);

  // The text UpdateRedpacketCoin shows.
  static std::string RedpacketText(float count);

  void Bind(engine::Fields& f) override;
};
