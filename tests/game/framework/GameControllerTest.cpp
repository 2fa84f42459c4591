// The root object of the real main scene: its creation and start sequences, and the battle step with
// the pause flag, the game speed and the update list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/tween/Tweens.h"
#include "game/framework/GameController.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/dialog/DialogStateManager.h"
#include "game/framework/pool/UpdatePoolObj.h"
#include "game/framework/state/HomeState.h"
#include "game/framework/state/ShootGameStateManager.h"
#include "game/ui/ExplanationDlgState.h"
#include "tests/support/MainSceneFixture.h"

namespace {

// A pooled object that records the time steps it gets.
class Ticker : public UpdatePoolObj {
  SKY_COMPONENT(Ticker)

 public:
  std::vector<float> deltas;
  std::function<void()> onUpdate;
  void OnUpdate(float delta) override {
    deltas.push_back(delta);
    if (onUpdate) onUpdate();
  }
};

class GameControllerTest : public skytest::MainSceneFixture {
 protected:
  Ticker& AddTicker(const char* name) {
    engine::SceneObject* object = GetScene().CreateObject(name);
    auto* ticker = object->AddComponent<Ticker>();
    GameController::Instance()->AddToUpdateList(*ticker);
    return *ticker;
  }
};

TEST_F(GameControllerTest, BootsTheMainSceneWithoutErrorsAndEntersTheHomeState) {
  Boot();
  Step(30);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0) << log_.Text();
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0) << log_.Text();
  GameController* root = GameController::Instance();
  ASSERT_NE(root, nullptr);
  // Creation: the update list is the root's and the tables are loaded.
  EXPECT_EQ(UpdatePoolObj::GetUpdateList(), &root->UpdateList);
  EXPECT_TRUE(ShooterDataManager::HasInstance());
  EXPECT_NE(root->gameCamera.Get(), nullptr);
  EXPECT_NE(root->GameCavans.Get(), nullptr);
  EXPECT_FALSE(root->IsPaused);
  EXPECT_EQ(root->GameSpeed, 1);
  // Start: the home state is current with the scene's home view, and the state machines survive
  // scene loads.
  ShootGameStateManager* states = ShootGameStateManager::Instance();
  ASSERT_NE(states, nullptr);
  EXPECT_EQ(GameStateManager::CurrentState(), states->homeState);
  EXPECT_EQ(states->homeState->GameUIController.Get(), Object("OverlayCanvas").GetComponent<HomeUIController>());
  EXPECT_TRUE(states->GetObject().IsKeptAcrossLoads());
  EXPECT_TRUE(DialogStateManager::Instance()->GetObject().IsKeptAcrossLoads());
  // The scene holds what the rest of the game looks up by name.
  for (const char* name : {"DialogCanvas", "OverlayCanvas", "OverlayCanvas/TopBar", "WelcomeCanvas", "BackgroundCanvas",
                           "GameCavans", "MusicPlayer"}) {
    EXPECT_NE(GetScene().Find(name), nullptr) << name;
  }
}

TEST_F(GameControllerTest, TheBattleStepTicksTheUpdateListWithTheScaledFrameTime) {
  Boot();
  GameController& root = *GameController::Instance();
  Ticker& ticker = AddTicker("Monster");
  struct Case {
    const char* what;
    int speed;
    bool paused;
    std::vector<float> expected;
  };
  const Case cases[] = {
      {"normal speed", 1, false, {0.05f, 0.05f}},
      {"speed 3 triples the step", 3, false, {0.15f, 0.15f}},
      {"speed 6", 6, false, {0.3f, 0.3f}},
      {"paused: nothing is ticked", 3, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    root.GameSpeed = c.speed;
    root.Pause(c.paused);
    ticker.deltas.clear();
    Step(2, 0.05f);
    ASSERT_EQ(ticker.deltas.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(ticker.deltas[i], c.expected[i]);
  }
}

TEST_F(GameControllerTest, WhilePausedDialogsTimersAndTweensKeepRealTime) {
  Boot();
  GameController& root = *GameController::Instance();
  root.GameSpeed = 3;
  root.Pause(true);
  Ticker& ticker = AddTicker("Monster");
  bool timerRan = false;
  Eng().GetScheduler().Delay(Object("MusicPlayer"), 0.2f, [&] { timerRan = true; });
  DialogStateManager::Instance()->AutoOpenDialog<ExplanationDlgState>();
  Step(1, 0.05f);
  ASSERT_NE(DialogStateManager::CurrentStateAs<ExplanationDlgState>(), nullptr) << "the queue runs while paused";
  engine::Transform& panel = DialogStateManager::CurrentStateAs<ExplanationDlgState>()
                                 ->Dialog->GetTransform()
                                 .Find("Panel")
                                 ->GetObject()
                                 .GetTransform();
  Step(3, 0.05f);  // 0.2 s in: the 0.3 s opening is not over, whatever the game speed
  EXPECT_TRUE(timerRan);
  EXPECT_LT(panel.LocalScale().x, 1.2f);
  EXPECT_NE(panel.LocalScale().x, 1.0f);
  Step(3, 0.05f);
  EXPECT_FLOAT_EQ(panel.LocalScale().x, 1.0f);
  EXPECT_TRUE(ticker.deltas.empty());
  root.Pause(false);
  Step(1, 0.05f);
  ASSERT_EQ(ticker.deltas.size(), 1u);
  EXPECT_FLOAT_EQ(ticker.deltas[0], 0.15f);
}

TEST_F(GameControllerTest, ObjectsAddedOrRemovedDuringTheWalk) {
  Boot();
  GameController& root = *GameController::Instance();
  Ticker& a = AddTicker("A");
  Ticker& b = AddTicker("B");
  Ticker& c = AddTicker("C");
  Ticker* added = nullptr;
  // A spawns a drop behind itself (ticked in this very step) and takes itself off the list, so that
  // B moves into its place and waits for the next step.
  a.onUpdate = [&] {
    if (added) return;
    added = &AddTicker("Drop");
    root.RemoveFromUpdateList(a);
  };
  Step(1, 0.05f);
  EXPECT_EQ(a.deltas.size(), 1u);
  EXPECT_EQ(b.deltas.size(), 0u) << "B moved into the index being walked";
  EXPECT_EQ(c.deltas.size(), 1u);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->deltas.size(), 1u) << "appended behind the walk: ticked in the same step";
  Step(1, 0.05f);
  EXPECT_EQ(a.deltas.size(), 1u);
  EXPECT_EQ(b.deltas.size(), 1u);
  EXPECT_EQ(c.deltas.size(), 2u);
  EXPECT_EQ(added->deltas.size(), 2u);
}

TEST_F(GameControllerTest, TheRootGoingAwayTakesItsUpdateListWithIt) {
  Boot();
  GetScene().Destroy(&Object("GameController"));
  Step();
  EXPECT_EQ(UpdatePoolObj::GetUpdateList(), nullptr);
  EXPECT_EQ(GameController::Instance(), nullptr);
}

}  // namespace
