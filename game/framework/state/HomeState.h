#pragma once

#include <string>
#include <string_view>

#include "game/framework/state/GameStateBase.h"
#include "game/ui/HomeUIController.h"

// The game's only game state: the controller of the home screen. Everything that changes the home
// screen's numbers or opens a feature from it arrives here as a game action. Its view stands in the
// scene (the resource path is empty).
class HomeState : public GameStateBase<HomeUIController> {
 public:
  static constexpr float kBossComingSeconds = 2.5f;

  using GameStateBase::GameStateBase;

  std::string ResourcePath() const override { return {}; }
  // "Close" first, then the home actions; false for anything else.
  bool OnAction(std::string_view action, const BoxedValue& data) override;

 private:
  void UpdateRedpacketCoin(HomeUIController& view, const BoxedValue& data);
  void ShowBossBlood(HomeUIController& view, const BoxedValue& data);
  void UpdateBossBlood(HomeUIController& view, const BoxedValue& data);
  void ShowBossComing(HomeUIController& view, const BoxedValue& data);
};
