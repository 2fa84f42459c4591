#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/BigInteger.h"
#include "game/framework/state/GameStateBase.h"
#include "game/ui/HomeUIController.h"

// The game's only game state: the controller of the home screen. Everything that changes the home
// screen's numbers or opens a feature from it arrives here as a game action. Its view stands in the
// scene (the resource path is empty).
class HomeState : public GameStateBase<HomeUIController> {
 public:
  static constexpr float kBossComingSeconds = 2.5f;
  static constexpr float kRecycleFlightSeconds = 1.0f;

  using GameStateBase::GameStateBase;

  std::string ResourcePath() const override { return {}; }
  // Shows the balances: fires "UpdateCoin", then "UpdateDiamond".
  void OnEnter(const BoxedValue& data) override;
  // "Close" first, then the home actions; false for anything else.
  bool OnAction(std::string_view action, const BoxedValue& data) override;

  // What selling item `id` on the recycle target pays: the base price of ships 10001..10050; nothing
  // for anything else (gift boxes).
  static std::optional<engine::BigInteger> SalePrice(int id);

 private:
  void UpdateCoin(HomeUIController& view, const BoxedValue& data);
  void UpdateDiamond(HomeUIController& view, const BoxedValue& data);
  void UpdateLevel(HomeUIController& view, const BoxedValue& data);
  void Recycle(HomeUIController& view, const BoxedValue& data);
  void UpdateRedpacketCoin(HomeUIController& view, const BoxedValue& data);
  void ShowBossBlood(HomeUIController& view, const BoxedValue& data);
  void UpdateBossBlood(HomeUIController& view, const BoxedValue& data);
  void ShowBossComing(HomeUIController& view, const BoxedValue& data);
  void StartCrazySkill(HomeUIController& view, const BoxedValue& data);
  void StartTwinSkill(HomeUIController& view, const BoxedValue& data);
  void StartLaserSkill(HomeUIController& view, const BoxedValue& data);
  void UpdateShowSkill(HomeUIController& view, const BoxedValue& data);
  void UpdateUnlockFeature(HomeUIController& view, const BoxedValue& data);
  void ShowTaskDialog(HomeUIController& view, const BoxedValue& data);
  void ShowFighterPage(HomeUIController& view, const BoxedValue& data);
  void ShowFreeSpinWheel(HomeUIController& view, const BoxedValue& data);
  // A feature button's dialog opens from its stage on; before, a toast says from which stage.
  static bool FeatureUnlocked(int fromStage, const char* lockedToast);
};
