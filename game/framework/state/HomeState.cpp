#include "game/framework/state/HomeState.h"

#include <optional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/framework/GameController.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/persist/ShootGamePersistenDataHelper.h"
#include "game/framework/platform/ToastUtils.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/ui/ActionEnum.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/shooter/MonsterDropReward.h"

namespace {

using Handler = void (HomeState::*)(HomeUIController&, const BoxedValue&);

// The root's hero starts a skill. Usage event pv_roleBuff<skill>Click is recorded here once usage
// events exist.
void StartSkill(FighterSkillType skill) {
  GameController* root = GameController::Instance();
  if (Fighter* hero = root ? root->fighter.Get() : nullptr) {
    hero->TriggerSkill(skill);
  } else {
    engine::Log::Error("no hero to start a skill");
  }
}

// The action's value when it is a T; the callers always send one, so anything else is an error.
template <class T>
const T* ValueOf(std::string_view action, const BoxedValue& data, std::string_view type) {
  const T* value = data.As<T>();
  if (!value) engine::Log::Errorf("{} needs a {}", action, type);
  return value;
}

}  // namespace

void HomeState::OnEnter(const BoxedValue& data) {
  GameStateBase::OnEnter(data);
  if (GameStateManager* manager = gameStateManager.Get()) {
    manager->FireAction(ActionEnum::UpdateCoin);
    manager->FireAction(ActionEnum::UpdateDiamond);
  }
}

bool HomeState::OnAction(std::string_view action, const BoxedValue& data) {
  if (GameStateBase::OnAction(action, data)) return true;
  static const std::unordered_map<std::string_view, Handler> table = {
      {ActionEnum::UpdateCoin, &HomeState::UpdateCoin},
      {ActionEnum::UpdateDiamond, &HomeState::UpdateDiamond},
      {ActionEnum::UpdateLevel, &HomeState::UpdateLevel},
      {ActionEnum::Recycle, &HomeState::Recycle},
      {ActionEnum::UpdateRedpacketCoin, &HomeState::UpdateRedpacketCoin},
      {ActionEnum::ShowBossBlood, &HomeState::ShowBossBlood},
      {ActionEnum::UpdateBossBlood, &HomeState::UpdateBossBlood},
      {ActionEnum::ShowBossComing, &HomeState::ShowBossComing},
      {ActionEnum::StartCrazySkill, &HomeState::StartCrazySkill},
      {ActionEnum::StartTwinSkill, &HomeState::StartTwinSkill},
      {ActionEnum::StartLaserSkill, &HomeState::StartLaserSkill},
      {ActionEnum::UpdateShowSkill, &HomeState::UpdateShowSkill},
      {ActionEnum::UpdateUnlockFeature, &HomeState::UpdateUnlockFeature},
      {ActionEnum::ShowTaskDialog, &HomeState::ShowTaskDialog},
      {ActionEnum::ShowFighterPage, &HomeState::ShowFighterPage},
      {ActionEnum::ShowFreeSpinWheel, &HomeState::ShowFreeSpinWheel},
  };
  const auto it = table.find(action);
  if (it == table.end()) return false;
  if (HomeUIController* view = GameUIController.Get()) {
    (this->*(it->second))(*view, data);
  } else {
    engine::Log::Errorf("{}: the home view is gone", action);
  }
  return true;
}

void HomeState::UpdateRedpacketCoin(HomeUIController& view, const BoxedValue& data) {
  engine::Log::Info("UpdateRedpacketCoin111");
  // The count's text, read as a number (the cash-out service sends an int).
  const std::optional<double> count = data.Number();
  if (!count) {
    engine::Log::Errorf("UpdateRedpacketCoin: \"{}\" is not a number", data.Text());
    return;
  }
  view.UpdateRedpacketCoin(static_cast<float>(*count));
}

void HomeState::ShowBossBlood(HomeUIController& view, const BoxedValue& data) {
  if (const bool* show = ValueOf<bool>(ActionEnum::ShowBossBlood, data, "bool")) view.ShowBossBlood(*show);
}

void HomeState::UpdateBossBlood(HomeUIController& view, const BoxedValue& data) {
  if (const float* fraction = ValueOf<float>(ActionEnum::UpdateBossBlood, data, "float")) {
    view.UpdateBossBlood(*fraction);
  }
}

void HomeState::ShowBossComing(HomeUIController& view, const BoxedValue& data) {
  (void)data;
  view.ShowBossComing(kBossComingSeconds);
}

void HomeState::UpdateLevel(HomeUIController& view, const BoxedValue& data) {
  (void)data;
  view.UpdateLevel(ShootGamePersistenDataHelper::GetLevelInfo());
}

void HomeState::UpdateUnlockFeature(HomeUIController& view, const BoxedValue& data) {
  (void)data;
  view.UpdateUnlockFeature();
}

bool HomeState::FeatureUnlocked(int fromStage, const char* lockedToast) {
  if (HomeUIController::PlayedStage() >= fromStage) return true;
  ToastUtils::show(lockedToast);
  return false;
}

void HomeState::ShowTaskDialog(HomeUIController& view, const BoxedValue& data) {
  (void)view, (void)data;
  if (!FeatureUnlocked(2, "第2关开启任务系统")) return;
  engine::Log::Warning("ShowTaskDialog: the daily-task dialog is not in this build yet");
}

void HomeState::ShowFighterPage(HomeUIController& view, const BoxedValue& data) {
  (void)view, (void)data;
  if (!FeatureUnlocked(3, "第3关开启晶犀系统")) return;
  engine::Log::Warning("ShowFighterPage: the hero upgrade dialog is not in this build yet");
}

void HomeState::ShowFreeSpinWheel(HomeUIController& view, const BoxedValue& data) {
  (void)view, (void)data;
  if (!FeatureUnlocked(5, "第5关开启转盘系统")) return;
  engine::Log::Warning("ShowFreeSpinWheel: the spin wheel is not in this build yet");
}

void HomeState::UpdateCoin(HomeUIController& view, const BoxedValue& data) {
  (void)data;
  view.UpdateCoin(ItemManager::Instance().GetItemCount(ItemID::Coin));
}

void HomeState::UpdateDiamond(HomeUIController& view, const BoxedValue& data) {
  (void)data;
  view.UpdateDiamond(ItemManager::Instance().GetItemCount(ItemID::Diamond));
}

std::optional<engine::BigInteger> HomeState::SalePrice(int id) {
  if (!ItemManager::IsCannonID(id)) return std::nullopt;
  const BattleshipData* ship = ShooterDataManager::Instance().getDictData<BattleshipData>(id);
  if (!ship) return std::nullopt;
  return ship->BasePrice;
}

void HomeState::Recycle(HomeUIController& view, const BoxedValue& data) {
  const int* id = ValueOf<int>(ActionEnum::Recycle, data, "int");
  if (!id) return;
  const std::optional<engine::BigInteger> price = SalePrice(*id);
  if (!price) return;
  // The price flies as a coin drop from the recycle bin to the coin counter, which adds it on arrival.
  PoolManager* pools = PoolManager::Instance();
  auto* drop = pools ? dynamic_cast<MonsterDropReward*>(pools->Spawn(MonsterDropReward::PoolId)) : nullptr;
  if (!drop) {
    ItemManager::Instance().AddItem(ItemID::Coin, *price);
    return;
  }
  engine::Transform& t = drop->GetTransform();
  if (engine::Transform* bin = view.btn_recycle.Get()) {
    t.SetParent(bin);
    t.SetPosition(bin->Position());
  }
  t.SetPosition(t.Position() + t.TransformVector({0.0f, 20.0f, 0.0f}));
  drop->Drop(static_cast<int>(ItemID::Coin), *price, kRecycleFlightSeconds);
}

void HomeState::StartCrazySkill(HomeUIController& view, const BoxedValue& data) {
  (void)view, (void)data;
  StartSkill(FighterSkillType::Crazy);
}

void HomeState::StartTwinSkill(HomeUIController& view, const BoxedValue& data) {
  (void)view, (void)data;
  StartSkill(FighterSkillType::Twin);
}

void HomeState::StartLaserSkill(HomeUIController& view, const BoxedValue& data) {
  (void)view, (void)data;
  StartSkill(FighterSkillType::Laser);
}

void HomeState::UpdateShowSkill(HomeUIController& view, const BoxedValue& data) {
  (void)data;
  view.RreshFighterSkillUnlock();
}
