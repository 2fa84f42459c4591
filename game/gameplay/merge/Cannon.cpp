/*
 * Adds shooting and the merge flash to a board item. OnUpdate runs the fire timer and, when a shot
 * is due, asks the monster controller for a target and hands ship and monster to the bullet
 * controller. The objects are pooled, so OnSpawn and OnDespawn clear what the previous use left
 * behind.
 */
#include "game/gameplay/merge/Cannon.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/data/tables/SkillData.h"
#include "game/framework/persist/CannonSkillType.h"
#include "game/framework/sound/SoundManager.h"
#include "game/gameplay/economy/CannonSKillManager.h"
#include "game/gameplay/economy/UserInfoManager.h"
#include "game/gameplay/shooter/BulletController.h"
#include "game/gameplay/shooter/Monster.h"
#include "game/gameplay/shooter/MonsterController.h"

SKY_REGISTER_COMPONENT(Cannon);

namespace {

constexpr float kFlashSeconds = 0.45f;
constexpr float kFlashStartScale = 0.5f;
constexpr float kFlashEndScale = 1.4f;
constexpr float kTurnSeconds = 0.3f;

}  // namespace

void Cannon::Bind(engine::Fields& f) {
  BaseDragMergeItem::Bind(f);
  f.Ref("levelText", levelText);
  f.Ref("Merge", Merge);
  f.Ref("MergeVFX", MergeVFX);
  f.Ref("mergeFlash", mergeFlash);
  f.Value("defaultFireRate", defaultFireRate);
  f.Value("multiFireRate", multiFireRate);
  f.Ref("Gun", Gun);
  f.Ref("FireVFX", FireVFX);
}

// The row has to be set before this call, or the label is left empty.
void Cannon::Reset() {
  BaseDragMergeItem::Reset();
  if (levelText) levelText->SetText(BattleshipData ? std::to_string(BattleshipData->Level) : std::string());
}

void Cannon::OnSpawn() {
  if (Merge) Merge->SetActive(false);
  if (Gun) Gun->SetActive(false);
  if (image) image->GetTransform().SetLocalRotation(0.0f);
  fireTick = 0.0f;
}

// With an attack speed of 50, a tech value of 20 and a factor of 2, this is 1.2 * 50 * 2 = 120
// shots per 100 seconds, so about 0.83 seconds between shots.
float Cannon::FireRate() const {
  if (!BattleshipData) return INFINITY;
  const SkillData* tech = CannonSKillManager::Instance().GetCurrentSkillData(CannonSkillType::AttackSpeedMul);
  const float a = tech ? 1.0f + static_cast<float>(tech->Data) / 100.0f : 1.0f;
  const float d = static_cast<float>(UserInfoManager::Instance().DoubleAttackFactor());
  // A ship without attack speed never fires (the quotient is infinite, never NaN).
  const float shotsPer100 = a * static_cast<float>(BattleshipData->AttackSpeed) * d;
  return shotsPer100 > 0.0f ? 100.0f / shotsPer100 : INFINITY;
}

void Cannon::OnUpdate(float delta) {
  // Off a firing slot, dragged or busy, the timer stands still but keeps its count.
  if (gridType != GridType::Fight || isDragging || isOperating) return;
  fireTick += delta;
  // The search runs only when a shot is due, and the timer restarts only after a shot; a ship that
  // waited fires as soon as a target appears.
  if (fireTick >= FireRate() && SearchTargetAndShoot()) fireTick = 0.0f;
}

bool Cannon::SearchTargetAndShoot() {
  Monster* monster = MonsterController::Instance().SearchMonster(GetTransform().Position());
  if (!monster) return false;
  Shoot(*monster);
  return true;
}

void Cannon::Shoot(Monster& monster) {
  // The ship's picture turns its nose toward the monster.
  if (image) {
    engine::Vector3 to = monster.Position() - GetTransform().Position();
    to.z = 0.0f;
    if (to.x != 0.0f || to.y != 0.0f) {
      // Zero degrees points up and angles grow counterclockwise: a monster straight above gives 0,
      // one at (1, 1) gives -45.
      const float degrees = std::atan2(-to.x, to.y) * 180.0f / std::numbers::pi_v<float>;
      // The previous turn is stopped so that two tweens never pull at the same rotation.
      turn_.Kill();
      turn_ = engine::Tweens::LocalRotate(image->GetTransform(), degrees, kTurnSeconds);
    }
  }
  BulletController::Instance().Fire(*this, monster);
  if (Gun && !Gun->ActiveSelf()) Gun->SetActive(true);
  if (FireVFX) FireVFX->Play();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayShoot();
}

void Cannon::OnDespawn() {
  BaseDragMergeItem::OnDespawn();
  if (mergeFlash) engine::Tweens::Kill(*mergeFlash);
  if (MergeVFX) MergeVFX->Stop(true);
  if (Merge) Merge->SetActive(false);
}

void Cannon::PlayMergeEffect() {
  if (Merge && !Merge->ActiveSelf()) Merge->SetActive(true);
  if (MergeVFX) MergeVFX->Play();
  if (engine::Image* flash = mergeFlash.Get()) {
    // The fade runs on the image and the scaling on its transform, so each is stopped separately
    // before the flash restarts.
    engine::Tweens::Kill(*flash);
    engine::Tweens::Kill(flash->GetTransform());
    flash->SetAlpha(1.0f);
    flash->GetTransform().SetLocalScale(kFlashStartScale);
    engine::Tweens::Scale(flash->GetTransform(), kFlashEndScale, kFlashSeconds);
    engine::UiTweens::Fade(*flash, 0.0f, kFlashSeconds);
  }
}
