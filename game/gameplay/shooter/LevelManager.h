#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/BigInteger.h"
#include "engine/math/Vector3.h"
#include "game/framework/data/tables/LevelData.h"
#include "game/framework/persist/LevelInfo.h"
#include "game/framework/singleton/MonoSingleton.h"

class Monster;

// The battle's level: it rolls the level's monsters from its row, releases them in timed waves from
// the spawn line at the top of the field, counts kills until every monster of the level is dead, and
// chains the levels of a stage; a monster that reaches the planet loses the level and the stage starts
// again at level 1. Clearing a stage's last level plays the stage-pass sequence.
//
// The battle plane is the world plane: x 0 is the field's centre line, y grows upward.
class LevelManager : public MonoSingleton<LevelManager> {
  SKY_COMPONENT(LevelManager)

 public:
  // Where the battle's pooled objects are drawn while handed out.
  enum class Layer { Monsters, Bullets, Effects, Drops };

  // Scene settings: the ends of the spawn line, the coin counter the drops fly to, and the layers.
  engine::Ref<engine::Transform> SpawnPointLeft;
  engine::Ref<engine::Transform> SpawnPointRight;
  engine::Ref<engine::Transform> coinTarget;
  engine::Ref<engine::Transform> monsterLayer;
  engine::Ref<engine::Transform> bulletLayer;
  engine::Ref<engine::Transform> effectLayer;
  engine::Ref<engine::Transform> dropLayer;
  // The planet the monsters attack ("hud/earth" of the backdrop), set at start-up; its height is the
  // failure line.
  engine::Ref<engine::Transform> planet;

  const LevelData* currentLevelDatas = nullptr;
  // Seconds to the next spawn attempt; it runs on across levels.
  float SpawnTick = 0.0f;
  std::vector<int> waitSpawnMonsters;
  std::map<int, int> waitShootMonsters;
  int monsterPerWave = 0;
  float monsterSpawnCdMin = 0.0f;
  float monsterSpawnCdMax = 0.0f;
  int CdPerWave = 0;
  int WaitSpawnBoss = 0;
  int currentWaveSpawnCount = 0;
  // Unix seconds.
  double levelStartTime = 0.0;
  double gameStartTime = 0.0;
  engine::BigInteger levelDropCoins;
  int totalShootBullet = 0;
  int totalHitBullet = 0;
  int defeatMonster = 0;
  // Kills since start-up.
  int64_t killCount = 0;
  engine::BigInteger shipPower;
  engine::BigInteger fighterPower;
  engine::BigInteger totalPower;

  // Once at start-up: the time, and the wave constants of OtherData rows 6 to 9.
  void Initialize();
  // Starts a level; an unknown stage or level starts stage 1, level 1. The record is saved.
  void StartLevel(LevelInfo info);
  void TrySpawnMonster(float delta);
  void CheckEnemyHitPlanet();
  // The first listed monster at or below the planet's height.
  Monster* IsMonsterHitPlanet() const;
  void MonsterShooted(const Monster& monster);
  engine::Vector3 GetSpawnPos() const;
  engine::Vector3 GetSpawnCenterPos() const;
  engine::BigInteger GetCoinPerSecond() const;

  void OnStagePass();
  void ShowPassReward(int stage);
  void RequestPassReward(int ad, int stage, int rewardNum);
  void TryUnlockFeature(int stage);
  void OnDestroyAllMonster();
  void ResetStage();

  const LevelInfo& CurrentLevelInfo() const { return levelInfo_; }
  // Bullets that hit over bullets fired, in percent; 0 before the first shot.
  float HitRate() const;

  // Moves a pooled object onto its layer (it stays where it is in the world).
  static void PutOnLayer(engine::Transform& transform, Layer layer);

  void Bind(engine::Fields& f) override;

 private:
  engine::Vector3 SpawnPointAt(float r) const;
  void SpawnMonster(int id);
  void DebugLevelBegin();
  void DebugLevelEnd(bool win);

  LevelInfo levelInfo_;
};
