#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/BigInteger.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/framework/data/tables/RoleData.h"
#include "game/framework/data/tables/RolebuffData.h"
#include "game/framework/persist/FighterPersistenInfo.h"
#include "game/framework/persist/FighterSkillType.h"
#include "game/gameplay/shooter/DamageTextType.h"
#include "game/gameplay/shooter/FighterState.h"

class CountDownTimer;
class Monster;

// The hero: it waits at its idle point near the planet, flies to the lowest targetable monster, rides
// it down hitting it again and again (sometimes critically), and flies home when nothing is in range.
// Its level and its three skills (rage, twin, laser) are bought with diamonds and saved under
// "Fighter". The root object updates it with the battle's delta while it is shown; the main hero
// updates its two twin clones itself.
class Fighter : public engine::Behavior {
  SKY_COMPONENT(Fighter)

 public:
  // Body animations.
  static constexpr const char* kStandby = "Standby";
  static constexpr const char* kSkill = "skill";
  static constexpr const char* kAttackCrit = "attack-thump";
  static constexpr const char* kAttackNormal = "attack-ordinary";
  static constexpr const char* kRage = "rage";
  static constexpr const char* kLaserGun = "LaserGun";
  // The laser's animation: the battle stands still while it plays.
  static constexpr float kLaserSeconds = 0.833f;
  // Clones spawn this far left and right of the hero.
  static constexpr float kCloneOffset = 100.0f;

  // Scene settings.
  bool IsClone = false;
  std::vector<engine::Ref<Fighter>> clones;
  engine::Ref<engine::Transform> IdelTrans;
  // Flight speed, world units per second.
  float moveSpeed = 600.0f;
  engine::Ref<engine::SkeletonGraphic> FighterSG;
  engine::Ref<engine::SkeletonGraphic> SkillCrazySG;
  engine::Ref<engine::SkeletonGraphic> LaserSG;

  DamageTextType type = DamageTextType::FighterNormal;
  bool isCrit = false;
  // Seconds between hits; never finite-and-positive when the hero cannot hit (an attack speed of 0).
  float attackCD = 1.0f;
  int64_t power = 1;
  float distanceThresholdSqr = 25.0f;
  // Seconds since the last hit.
  float attackTick = 0.0f;
  FighterPersistenInfo fighterPersistenInfo;
  // The row of the hero's level (a copy: the table's row stays as it is); empty when the table has none.
  std::optional<RoleData> roleData;
  float AttackSpeedFactor = 1.0f;
  float AttackPowerFactor = 1.0f;
  float TwinSkillDuration = 0.0f;
  float CrazySkillDuration = 0.0f;

  FighterState state() const { return state_; }
  // Entering Idle plays the idle animation.
  void SetState(FighterState state);
  Monster* target() const;
  bool IsTwinSkillOn() const { return TwinSkillDuration > 0; }
  bool IsCrazySkillOn() const { return CrazySkillDuration > 0; }
  // Set while the laser's animation runs.
  bool IsLaserOn() const { return laserOn_; }

  // Start-up: idle, body sized to its skeleton, data loaded, clones hidden.
  void Init();
  // Reloads the saved record and the level's row, and the hit interval from the current factors.
  void RefreshData();
  // Skill durations, then the state machine, on the battle's (scaled, pausable) delta.
  void OnUpdate(float delta);
  // Idle at no target, the clones too (a stage restart, a twin start).
  void Reset();

  // Starts a skill and its cooldown; the factors are shared, so a later skill overwrites the factors
  // of one still running and the end of any skill sets both back to 1.
  void TriggerSkill(FighterSkillType skillType);
  // Shows the beam and stands the battle still for the animation, then hits everything in reach.
  void TriggerLaser();
  void LaserAniEnd();

  // Purchases with diamonds; a locked or maxed purchase does nothing and takes nothing.
  void LevelUp();
  void SkillLevelUp(FighterSkillType skillType);

  // The current stage is below the stage the current row asks for the next level.
  bool isFighterLevelupLocked() const;
  bool isFighterLevelMax() const;
  // "第{0}关可继续升级" with the stage the lock waits for; empty at the highest level.
  std::string FighterLevelupLockInfo() const;
  bool isFighterSkillLocked(FighterSkillType skillType) const;
  bool isFighterSkillLvMax(FighterSkillType skillType) const;
  std::string FighterSkillLockInfo(FighterSkillType skillType) const;
  int GetSkillLevel(FighterSkillType skillType) const;
  // The skill's current row (the level-1 row at level 0).
  const RolebuffData* GetRolebuffData(FighterSkillType skillType) const;
  // Current rows of rage, twin and laser, in that order.
  std::array<const RolebuffData*, 3> GetCurrentKills() const;
  // Their rows for the next level, in that order; null for a skill at its highest level.
  std::array<const RolebuffData*, 3> GetNextKills() const;
  // The power factor of the twin's next level; 1 when there is none.
  float GetNextTwinPower() const;
  // The hero's power estimate; `info` gets the figures it was made of.
  engine::BigInteger LogPower(std::string& info) const;

  // The skill's wall-clock cooldown (a temporary timer, so every skill is ready after a new start);
  // null for anything but the three skills.
  static CountDownTimer* GetCountDownTimerBySkill(FighterSkillType skillType);
  // The three skills, in button order.
  static constexpr std::array<FighterSkillType, 3> kSkills = {FighterSkillType::Crazy, FighterSkillType::Twin,
                                                              FighterSkillType::Laser};

  void Bind(engine::Fields& f) override;

 private:
  // A blow on its way: it lands where the attack animation strikes, on the spawn it was aimed at.
  struct PendingHit {
    engine::Ref<Monster> monster;
    uint64_t spawnId = 0;
    DamageTextType type = DamageTextType::FighterNormal;
    engine::BigInteger damage;
  };

  void MoveToIdelPos(float delta);
  void SearchTarget();
  void MoveToTarget(float delta);
  void Fight();
  void Attack(Monster& monster);
  void ApplyHit(const PendingHit& hit);
  // Takes `monster` as the target (remembering which spawn it is).
  void SetTarget(Monster* monster);
  bool HasLiveTarget() const;
  void PlayIdle();
  void PlayOnce(const char* animation);
  void EndCrazy();
  void TriggerTwin();
  void EndTwin();
  void ResetFactors();
  // Pays `diamonds`; false (with the shortage toast) when the balance is short.
  static bool PayDiamonds(int64_t diamonds);
  // The stage being played.
  static int CurrentStage();

  FighterState state_ = FighterState::Idle;
  engine::Ref<Monster> target_;
  uint64_t targetSpawn_ = 0;
  bool laserOn_ = false;
  // The laser paused the battle, and the pause writes the root had counted then.
  bool laserPaused_ = false;
  uint64_t laserPauseWrites_ = 0;
};
