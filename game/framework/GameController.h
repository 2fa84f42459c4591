#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/framework/pool/UpdateList.h"
#include "game/gameplay/shooter/Fighter.h"

class UpdatePoolObj;

// The root object of the game's one scene. It alone decides the order of start-up: it initialises the
// managers of every subsystem in a fixed order when it is created, and again when it first becomes
// active; and it alone drives the battle: every frame, unless the game is paused, it advances the
// battle with the frame time multiplied by `GameSpeed`. Everything else (state machines, dialogs,
// board cells, timers) runs on the engine's own frame time and keeps running while paused.
class GameController : public engine::Behavior {
  SKY_COMPONENT(GameController)

 public:
  static GameController* Instance() { return instance.Get(); }

  // The pooled objects the battle step ticks (monsters, drops), in insertion order.
  ::UpdateList UpdateList;
  // While true the battle stands still. A single flag: whoever unpauses last wins.
  bool IsPaused = false;
  // The battle's time multiplier: 1, or 3 or 6 from the debug panel.
  int GameSpeed = 1;

  // Scene settings: the camera given to dialog canvases made at run time and to the tutorial
  // overlay, and the game's main canvas.
  engine::Ref<engine::Camera> gameCamera;
  engine::Ref<engine::Canvas> GameCavans;
  // The planet, taken from the battle backdrop at start.
  engine::Ref<engine::SceneObject> PlayerBase;
  // The hero (scene setting).
  engine::Ref<Fighter> fighter;

  void Pause(bool pause);
  // How many times Pause was called: whoever paused can tell whether anyone has touched the flag since.
  uint64_t PauseWrites() const { return pauseWrites_; }
  void AddToUpdateList(UpdatePoolObj& updateObj) { UpdateList.Add(updateObj); }
  void RemoveFromUpdateList(const UpdatePoolObj& updateObj) { UpdateList.Remove(updateObj); }

  void Bind(engine::Fields& f) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void ResetInstance() { instance.Reset(); }

  static inline engine::Ref<GameController> instance;
  uint64_t pauseWrites_ = 0;
};
