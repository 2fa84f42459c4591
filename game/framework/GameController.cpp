/*
 * Starts the game's subsystems in a fixed order and then drives the battle frame by frame.
 * OnCreate publishes the instance and the update list and initialises the managers, OnStart
 * connects the scene's objects and starts the level, and Update advances the battle by scaled
 * time. OnDestroy withdraws the update list, which lives inside this object. Most scene objects
 * are looked up through their Instance() and skipped when absent.
 */
#include "game/framework/GameController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "game/framework/data/ABStaticDataManager.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/debug/DebugHelper.h"
#include "game/framework/persist/ShootGamePersistenDataHelper.h"
#include "game/framework/pool/UpdatePoolObj.h"
#include "game/framework/resource/GameResourceManager.h"
#include "game/framework/singleton/SingletonRegistry.h"
#include "game/framework/state/ShootGameStateManager.h"
#include "game/framework/time/CountDownTimerManager.h"
#include "game/gameplay/economy/CannonSKillManager.h"
#include "game/gameplay/merge/BagManager.h"
#include "game/gameplay/merge/MergeGridController.h"
#include "game/gameplay/shooter/BackgroundController.h"
#include "game/gameplay/shooter/BulletController.h"
#include "game/gameplay/shooter/FightCannonController.h"
#include "game/gameplay/shooter/LevelManager.h"
#include "game/gameplay/shooter/MonsterController.h"

SKY_REGISTER_COMPONENT(GameController);

void GameController::Bind(engine::Fields& f) {
  // These strings are the keys the references are bound under, so their spelling must match the
  // scene data. The pause flag and the speed are not bound and start from their defaults.
  f.Ref("gameCamera", gameCamera);
  f.Ref("GameCavans", GameCavans);
  f.Ref("PlayerBase", PlayerBase);
  f.Ref("fighter", fighter);
}

void GameController::Pause(bool pause) {
  // Counted even when the flag keeps its value: if a second caller pauses an already paused game,
  // the first can still see that the count moved. Direct writes to IsPaused are not counted.
  ++pauseWrites_;
  if (IsPaused != pause) IsPaused = pause;
}

// The creation sequence: every other object of the scene is created before any of them starts.
void GameController::OnCreate() {
  // Set before the managers below are initialised, so that code they run can already reach the
  // controller.
  instance = this;
  SingletonRegistry::Add(&ResetInstance);
  UpdatePoolObj::SetUpdateList(&UpdateList);
  DebugHelper::Instance().Init();
  // A run killed without its destroy callback (the usual end of a phone app) left its temporary
  // countdowns behind; they must not outlive that run.
  CountDownTimerManager::Instance().DeleteLeftoverTempTimers();
  // The battle's registries exist before anything spawns.
  BulletController::Instance();
  // Called only for its effect: the first use creates the controller.
  MonsterController::Instance();
  ABStaticDataManager::Instance().Init();
  ShooterDataManager::Instance().Init();
  GameResourceManager::Instance().Init();
  CannonSKillManager::Instance().Init();
}

// The start sequence: the home state is entered last.
void GameController::OnStart() {
  BackgroundController* background = BackgroundController::Instance();
  if (background) background->Init();
  LevelManager* level = LevelManager::Instance();
  // Without a backdrop or its planet, PlayerBase keeps the reference bound from the scene. The
  // level gets its planet before Initialize and StartLevel run.
  if (engine::SceneObject* earth = background ? background->GetEarth() : nullptr) {
    PlayerBase = earth;
    if (level) level->planet = &earth->GetTransform();
  }
  if (Fighter* hero = fighter.Get()) hero->Init();
  if (MergeGridController* board = MergeGridController::Instance()) {
    board->Init(ShootGamePersistenDataHelper::GetGridPersisDatas());
  }
  ShootGamePersistenDataHelper::Init();
  if (level) {
    level->Initialize();
    level->StartLevel(ShootGamePersistenDataHelper::GetLevelInfo());
  }
  if (ShootGameStateManager* states = ShootGameStateManager::Instance()) states->InitState();
}

// The battle step.
void GameController::Update() {
  // The testers' laser key works even while paused.
  if (DebugHelper::Instance().enableDebug && engine::Engine::Current().GetInput().GetKeyDown(engine::KeyCode::A)) {
    if (Fighter* hero = fighter.Get()) hero->TriggerLaser();
  }
  if (IsPaused) return;
  // The speed stretches one step rather than adding steps: a frame of 0.02 s at speed 3 advances
  // the battle by 0.06 s.
  const float delta = engine::Engine::Current().GetTime().DeltaTime() * static_cast<float>(GameSpeed);
  LevelManager* level = LevelManager::Instance();
  if (level) level->TrySpawnMonster(delta);
  // A hero that is inactive, itself or through a parent, gets no step.
  if (Fighter* hero = fighter.Get(); hero && hero->GetObject().ActiveInHierarchy()) hero->OnUpdate(delta);
  if (FightCannonController* slots = FightCannonController::Instance()) slots->OnUpdate(delta);
  BulletController::Instance().OnUpdate(delta);
  UpdateList.Tick(delta);
  // Checked after the pooled objects have ticked, so that hits are judged on this frame's
  // positions.
  if (level) level->CheckEnemyHitPlanet();
  // The bag receives the scaled time too, and stands still while the battle is paused.
  BagManager::Instance().OnUpdate(delta);
}

void GameController::OnDestroy() {
  CountDownTimerManager::Instance().OnDestroy();
  // The list is a member and dies with this object, so the shared pointer must not outlast it. It
  // is cleared only if it still points here, which leaves a list set by another controller alone.
  if (UpdatePoolObj::GetUpdateList() == &UpdateList) UpdatePoolObj::SetUpdateList(nullptr);
}
