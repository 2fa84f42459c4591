#include "game/gameplay/shooter/Fighter.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/UiRect.h"
#include "game/framework/GameController.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/math/BigIntegerUtils.h"
#include "game/framework/persist/ShootGamePersistenDataHelper.h"
#include "game/framework/platform/ToastUtils.h"
#include "game/framework/sound/SoundManager.h"
#include "game/framework/state/ShootGameStateManager.h"
#include "game/framework/time/CountDownTimerManager.h"
#include "game/framework/ui/ActionEnum.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/shooter/LevelManager.h"
#include "game/gameplay/shooter/Monster.h"
#include "game/gameplay/shooter/MonsterController.h"

SKY_REGISTER_COMPONENT(Fighter);

using engine::BigInteger;
using engine::Vector3;

namespace {

constexpr const char* kDiamondShort = "钻石不足";
// Where the hit lands in each attack animation, as a share of its length at time scale 1.
constexpr float kCritHitSeconds = 0.767f;
constexpr float kCritHitShare = 0.65f;
constexpr float kCritTimeScale = 0.8f;
constexpr float kNormalHitSeconds = 0.8264f;

int SkillNumber(FighterSkillType skillType) { return static_cast<int>(skillType); }

// A skill's weight in the power estimate, (A x S x T + C - T) / C: the share of a cooldown cycle the
// skill acts, weighted by what it adds. A skill without cooldown has no cycle to weigh: 1.
float CycleFactor(const RolebuffData* row, float gain) {
  if (!row || row->CD <= 0) return 1.0f;
  const float t = static_cast<float>(row->Time);
  const float c = static_cast<float>(row->CD);
  const float factor = (gain * t + c - t) / c;
  return std::isfinite(factor) ? factor : 1.0f;
}

// Seconds are finite and positive, or nothing can be scheduled from them.
bool IsUsableSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0; }

}  // namespace

void Fighter::Bind(engine::Fields& f) {
  f.Value("IsClone", IsClone);
  f.Refs("clones", clones);
  f.Ref("IdelTrans", IdelTrans);
  f.Value("moveSpeed", moveSpeed);
  f.Ref("FighterSG", FighterSG);
  f.Ref("SkillCrazySG", SkillCrazySG);
  f.Ref("LaserSG", LaserSG);
}

// ---- state machine ----

void Fighter::SetState(FighterState state) {
  state_ = state;
  if (state == FighterState::Idle) PlayIdle();
}

Monster* Fighter::target() const { return target_.Get(); }

void Fighter::SetTarget(Monster* monster) {
  target_ = monster;
  targetSpawn_ = monster ? monster->SpawnId() : 0;
}

// A pooled monster handed out again is another monster: the remembered spawn must still be the one.
bool Fighter::HasLiveTarget() const {
  const Monster* monster = target_.Get();
  return monster && monster->IsSameSpawn(targetSpawn_) && !monster->IsDead;
}

void Fighter::PlayIdle() {
  engine::SkeletonGraphic* body = FighterSG.Get();
  if (!body || !GetObject().ActiveInHierarchy()) return;
  body->timeScale = 1.0f;
  body->SetAnimation(0, kStandby, true);
}

void Fighter::PlayOnce(const char* animation) {
  engine::SkeletonGraphic* body = FighterSG.Get();
  if (!body) return;
  body->SetAnimation(0, animation, false);
  body->AddAnimation(0, kStandby, true);
}

void Fighter::Init() {
  SetState(FighterState::Idle);
  if (engine::SkeletonGraphic* body = FighterSG.Get()) {
    if (auto* rect = dynamic_cast<engine::UiRect*>(&GetTransform())) rect->SetSizeDelta(body->Size());
  }
  RefreshData();
  for (const auto& clone : clones) {
    if (clone) clone->GetObject().SetActive(false);
  }
}

void Fighter::RefreshData() {
  fighterPersistenInfo = ShootGamePersistenDataHelper::GetFighterInfo();
  // Any skill missing from the record starts locked.
  for (FighterSkillType skill : kSkills) fighterPersistenInfo.skillLevel.try_emplace(skill, 0);
  if (const RoleData* row = ShooterDataManager::Instance().getDictData<RoleData>(fighterPersistenInfo.level)) {
    roleData = *row;
  } else {
    roleData.reset();
  }
  // Hits per 100 s; a speed or factor of 0 leaves an infinite interval: such a hero never hits.
  const float speed = roleData ? static_cast<float>(roleData->AttackSpeed) : 0.0f;
  attackCD = 100.0f / (AttackSpeedFactor * speed);
}

void Fighter::Reset() {
  SetState(FighterState::Idle);
  SetTarget(nullptr);
  for (const auto& clone : clones) {
    if (clone) clone->Reset();
  }
}

void Fighter::OnUpdate(float delta) {
  if (!IsClone && TwinSkillDuration > 0) {
    TwinSkillDuration -= delta;
    for (const auto& clone : clones) {
      if (clone && clone->GetObject().ActiveInHierarchy()) clone->OnUpdate(delta);
    }
    if (TwinSkillDuration <= 0) EndTwin();
  }
  if (CrazySkillDuration > 0) {
    CrazySkillDuration -= delta;
    if (CrazySkillDuration <= 0) EndCrazy();
  }
  attackTick += delta;
  switch (state_) {
    case FighterState::Idle:
      MoveToIdelPos(delta);
      break;
    case FighterState::Search:
      SearchTarget();
      break;
    case FighterState::MoveToTarget:
      MoveToTarget(delta);
      break;
    case FighterState::Fight:
      Fight();
      break;
  }
}

void Fighter::MoveToIdelPos(float delta) {
  if (Monster* found = MonsterController::Instance().SearchMonster(GetTransform().Position())) {
    SetTarget(found);
    SetState(FighterState::MoveToTarget);
    return;
  }
  const engine::Transform* home = IdelTrans.Get();
  if (!home) return;
  const Vector3 from = GetTransform().Position();
  const Vector3 to = home->Position();
  const float distanceSqr = (to - from).SqrLength();
  const float step = moveSpeed * 0.15f * delta;
  if (distanceSqr >= distanceThresholdSqr && distanceSqr >= step * step) {
    GetTransform().SetPosition(from + (to - from).Normalized() * step);
  } else {
    GetTransform().SetPosition(to);
  }
}

void Fighter::SearchTarget() {
  if (Monster* found = MonsterController::Instance().SearchMonster(GetTransform().Position())) {
    SetTarget(found);
    SetState(FighterState::MoveToTarget);
  } else {
    SetState(FighterState::Idle);
  }
}

void Fighter::MoveToTarget(float delta) {
  if (!HasLiveTarget()) {
    SetState(FighterState::Search);
    return;
  }
  const Vector3 from = GetTransform().Position();
  const Vector3 to = target_->Position();
  const float distanceSqr = (to - from).SqrLength();
  if (distanceSqr <= distanceThresholdSqr) {
    SetState(FighterState::Fight);
    return;
  }
  const float step = moveSpeed * delta;
  if (step * step >= distanceSqr) {
    GetTransform().SetPosition(to);
  } else {
    GetTransform().SetPosition(from + (to - from).Normalized() * step);
  }
}

void Fighter::Fight() {
  if (!HasLiveTarget()) {
    SetTarget(nullptr);
    SetState(FighterState::Idle);
    return;
  }
  Monster& monster = *target_;
  const int crit = roleData ? roleData->Crit : 0;
  isCrit = engine::Engine::Current().GetRandom().Range(0, 100) < crit;
  type = isCrit ? DamageTextType::FighterCrital : DamageTextType::FighterNormal;
  // It rides the monster down.
  GetTransform().SetPosition(monster.Position());
  if (IsUsableSeconds(attackCD) && attackTick >= attackCD) {
    attackTick = 0;
    Attack(monster);
  }
}

void Fighter::Attack(Monster& monster) {
  if (!roleData) return;
  const float timeScale = (isCrit ? kCritTimeScale : 1.0f) / attackCD;
  if (engine::SkeletonGraphic* body = FighterSG.Get()) {
    PlayOnce(isCrit ? kAttackCrit : kAttackNormal);
    body->timeScale = timeScale;
  }
  PendingHit hit{&monster, monster.SpawnId(), type, BigIntegerUtils::Multiply(roleData->Attack, AttackPowerFactor)};
  if (isCrit) hit.damage = BigIntegerUtils::Multiply(hit.damage, roleData->CritMultiple);
  // The blow lands where the animation strikes, on engine time: it also lands while the battle is paused.
  const float delay = isCrit ? kCritHitSeconds / timeScale * kCritHitShare : kNormalHitSeconds / timeScale;
  if (!IsUsableSeconds(delay)) return;
  engine::Engine::Current().GetScheduler().Delay(*this, delay, [this, hit = std::move(hit)] { ApplyHit(hit); });
}

// A hit lands only on the spawn it was aimed at, and only while the hero still fights: a stage
// restart (no target) or a monster that died, left or was handed out again drops it.
void Fighter::ApplyHit(const PendingHit& hit) {
  Monster* monster = hit.monster.Get();
  if (!monster || !monster->IsSameSpawn(hit.spawnId) || !target_) return;
  if (monster->IsDead) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayHit();
  monster->OnDamage(hit.type, hit.damage);
}

// ---- skills ----

void Fighter::TriggerSkill(FighterSkillType skillType) {
  const RolebuffData* row = GetRolebuffData(skillType);
  if (!row) {
    engine::Log::Errorf("Fighter.TriggerSkill: no row for skill {}", SkillNumber(skillType));
    return;
  }
  if (FighterSG) FighterSG->timeScale = 1.0f;
  PlayOnce(kSkill);
  if (CountDownTimer* timer = GetCountDownTimerBySkill(skillType)) timer->reset(static_cast<float>(row->CD));
  switch (skillType) {
    case FighterSkillType::Crazy:
      if (SkillCrazySG) {
        SkillCrazySG->GetObject().SetActive(true);
        SkillCrazySG->SetAnimation(0, kRage, true);
      }
      CrazySkillDuration = static_cast<float>(row->Time);
      AttackSpeedFactor = row->Speed;
      AttackPowerFactor = row->Attack;
      RefreshData();
      break;
    case FighterSkillType::Twin:
      TwinSkillDuration = static_cast<float>(row->Time);
      AttackPowerFactor = row->Attack;
      TriggerTwin();
      break;
    case FighterSkillType::Laser:
      AttackPowerFactor = row->Attack;
      TriggerLaser();
      break;
    case FighterSkillType::End:
      break;
  }
}

void Fighter::ResetFactors() {
  AttackSpeedFactor = 1.0f;
  AttackPowerFactor = 1.0f;
}

void Fighter::EndCrazy() {
  if (SkillCrazySG) SkillCrazySG->GetObject().SetActive(false);
  ResetFactors();
  RefreshData();
}

void Fighter::TriggerTwin() {
  if (IsClone) return;
  RefreshData();
  const Vector3 at = GetTransform().Position();
  for (size_t i = 0; i < clones.size(); ++i) {
    Fighter* clone = clones[i].Get();
    if (!clone) continue;
    clone->Reset();
    clone->AttackPowerFactor = AttackPowerFactor;
    clone->RefreshData();
    clone->GetObject().SetActive(true);
    clone->PlayIdle();
    const float side = i == 0 ? -kCloneOffset : kCloneOffset;
    clone->GetTransform().SetPosition({at.x + side, at.y, at.z});
  }
}

void Fighter::EndTwin() {
  ResetFactors();
  RefreshData();
  for (const auto& clone : clones) {
    if (!clone) continue;
    clone->SetTarget(nullptr);
    clone->GetObject().SetActive(false);
  }
}

void Fighter::TriggerLaser() {
  if (LaserSG) {
    LaserSG->GetObject().SetActive(true);
    LaserSG->SetAnimation(0, kLaserGun, false);
  }
  GameController* root = GameController::Instance();
  // A laser fired while its own pause still holds keeps that pause; any other pause is not the laser's.
  if (root && !(laserOn_ && laserPaused_)) {
    laserPaused_ = !root->IsPaused;
    if (laserPaused_) root->Pause(true);
    laserPauseWrites_ = root->PauseWrites();
  }
  laserOn_ = true;
  // The root lives for the whole run and is never hidden, so the end comes even when the hero is hidden
  // meanwhile; a hero that is gone by then has nothing left to end.
  engine::Scheduler& scheduler = engine::Engine::Current().GetScheduler();
  const engine::Object& host = root ? static_cast<const engine::Object&>(*root) : scheduler.GlobalHost();
  scheduler.Cancel(host, "LaserAniEnd");
  scheduler.Delay(host, "LaserAniEnd", kLaserSeconds, [self = engine::Ref<Fighter>(this)] {
    if (Fighter* fighter = self.Get()) fighter->LaserAniEnd();
  });
}

void Fighter::LaserAniEnd() {
  GameController* root = GameController::Instance();
  // Unpause only what the laser paused, and only if nobody has set the flag since.
  if (root && laserPaused_ && root->IsPaused && root->PauseWrites() == laserPauseWrites_) root->Pause(false);
  laserPaused_ = false;
  laserOn_ = false;
  if (LaserSG) LaserSG->GetObject().SetActive(false);
  if (roleData) {
    MonsterController::Instance().DamageAll(DamageTextType::FighterNormal,
                                            BigIntegerUtils::Multiply(roleData->Attack, AttackPowerFactor));
  }
  ResetFactors();
  RefreshData();
}

CountDownTimer* Fighter::GetCountDownTimerBySkill(FighterSkillType skillType) {
  RegisterTimer label;
  switch (skillType) {
    case FighterSkillType::Crazy:
      label = RegisterTimer::Skill_Crazy;
      break;
    case FighterSkillType::Twin:
      label = RegisterTimer::Skill_Twin;
      break;
    case FighterSkillType::Laser:
      label = RegisterTimer::Skill_Laser;
      break;
    default:
      return nullptr;
  }
  return &CountDownTimerManager::Instance().GetCountDownTimer(label, true, 0.0f);
}

// ---- purchases ----

int Fighter::CurrentStage() {
  if (const LevelManager* levels = LevelManager::Instance(); levels && levels->currentLevelDatas) {
    return levels->currentLevelDatas->Stage;
  }
  return ShootGamePersistenDataHelper::GetLevelInfo().stage;
}

bool Fighter::PayDiamonds(int64_t diamonds) {
  if (ItemManager::Instance().ConsumeItem(ItemID::Diamond, diamonds, 0)) return true;
  ToastUtils::show(kDiamondShort);
  return false;
}

void Fighter::LevelUp() {
  if (isFighterLevelupLocked() || isFighterLevelMax() || !roleData) return;
  if (!PayDiamonds(roleData->Data)) return;
  // Daily task FighterUpGrade (10010) + 1 here once the daily tasks exist.
  fighterPersistenInfo.level += 1;
  ShootGamePersistenDataHelper::SetFighterPersistenInfo(fighterPersistenInfo);
  RefreshData();
  // "UpdateFighterInfo" to the hero upgrade dialog when it is the current dialog, once it exists.
  // Usage event "v_roleLevel_roleUpgrade" with "roleLevel" = fighterPersistenInfo.level, once usage
  // events exist.
}

void Fighter::SkillLevelUp(FighterSkillType skillType) {
  if (isFighterSkillLocked(skillType) || isFighterSkillLvMax(skillType)) return;
  const RolebuffData* row = GetRolebuffData(skillType);
  if (!row || !PayDiamonds(row->Data)) return;
  // Daily tasks SkillUpgrade (10015) + 1 and the skill's own (CrazySkillUpGrade 10011, TwinSkillUpGrade
  // 10012, LaserSkillUpGrade 10013) + 1 here once the daily tasks exist.
  fighterPersistenInfo.skillLevel[skillType] += 1;
  ShootGamePersistenDataHelper::SetFighterPersistenInfo(fighterPersistenInfo);
  RefreshData();
  if (ShootGameStateManager* game = ShootGameStateManager::Instance()) game->FireAction(ActionEnum::UpdateShowSkill);
  // "UpdateFighterSkillInfo" to the hero upgrade dialog when it is the current dialog, once it exists.
  // Usage event "v_roleLevel_roleBuff{1001|1002|1003}Upgrade" with "roleBuffLevel" = the new level, once
  // usage events exist.
}

// ---- queries ----

bool Fighter::isFighterLevelupLocked() const { return roleData && CurrentStage() < roleData->UpgradeLevel; }

bool Fighter::isFighterLevelMax() const {
  return !ShooterDataManager::Instance().getDictData<RoleData>(fighterPersistenInfo.level + 1, false);
}

// The lock tests the current row's stage, so the notice names that stage too.
std::string Fighter::FighterLevelupLockInfo() const {
  if (isFighterLevelMax() || !roleData) return {};
  return fmt::format("第{}关可继续升级", roleData->UpgradeLevel);
}

bool Fighter::isFighterSkillLocked(FighterSkillType skillType) const {
  const RolebuffData* row = GetRolebuffData(skillType);
  return !row || fighterPersistenInfo.level < row->UpgradeLevel;
}

bool Fighter::isFighterSkillLvMax(FighterSkillType skillType) const {
  return !ShooterDataManager::Instance().GetRoleBuffData(SkillNumber(skillType), GetSkillLevel(skillType) + 1);
}

std::string Fighter::FighterSkillLockInfo(FighterSkillType skillType) const {
  const RolebuffData* row = GetRolebuffData(skillType);
  if (!row) return {};
  return fmt::format("晶犀<color=#ff5627>{}</color>级", row->UpgradeLevel);
}

int Fighter::GetSkillLevel(FighterSkillType skillType) const {
  const auto it = fighterPersistenInfo.skillLevel.find(skillType);
  return it == fighterPersistenInfo.skillLevel.end() ? 0 : it->second;
}

const RolebuffData* Fighter::GetRolebuffData(FighterSkillType skillType) const {
  return ShooterDataManager::Instance().GetRoleBuffData(SkillNumber(skillType), GetSkillLevel(skillType));
}

std::array<const RolebuffData*, 3> Fighter::GetCurrentKills() const {
  std::array<const RolebuffData*, 3> rows{};
  for (size_t i = 0; i < kSkills.size(); ++i) rows[i] = GetRolebuffData(kSkills[i]);
  return rows;
}

std::array<const RolebuffData*, 3> Fighter::GetNextKills() const {
  std::array<const RolebuffData*, 3> rows{};
  for (size_t i = 0; i < kSkills.size(); ++i) {
    rows[i] = ShooterDataManager::Instance().GetRoleBuffData(SkillNumber(kSkills[i]), GetSkillLevel(kSkills[i]) + 1);
  }
  return rows;
}

float Fighter::GetNextTwinPower() const {
  const RolebuffData* row = ShooterDataManager::Instance().GetRoleBuffData(SkillNumber(FighterSkillType::Twin),
                                                                           GetSkillLevel(FighterSkillType::Twin) + 1);
  return row ? CycleFactor(row, row->Attack * 3.0f) : 1.0f;
}

BigInteger Fighter::LogPower(std::string& info) const {
  if (!roleData) {
    info = "no hero row";
    return BigInteger();
  }
  const RolebuffData* rage = GetRolebuffData(FighterSkillType::Crazy);
  const RolebuffData* twin = GetRolebuffData(FighterSkillType::Twin);
  const RolebuffData* laser = GetRolebuffData(FighterSkillType::Laser);
  const float hitFactor = static_cast<float>(roleData->AttackSpeed) / 100.0f *
                          (static_cast<float>(roleData->Crit) / 100.0f * (roleData->CritMultiple - 1.0f) + 1.0f);
  const BigInteger base = BigIntegerUtils::Multiply(roleData->Attack, hitFactor);
  const float rageFactor = rage ? CycleFactor(rage, rage->Attack * rage->Speed) : 1.0f;
  const float twinFactor = twin ? CycleFactor(twin, twin->Attack * 3.0f) : 1.0f;
  const float laserFactor = laser && laser->CD > 0 ? laser->Attack * 4.0f / static_cast<float>(laser->CD) + 1.0f : 1.0f;
  const BigInteger result = BigIntegerUtils::Multiply(base, rageFactor * twinFactor * laserFactor);
  info = fmt::format("fighter power: base {} rage {} twin {} laser {} total {}", base.ToString(), rageFactor,
                     twinFactor, laserFactor, result.ToString());
  return result;
}
