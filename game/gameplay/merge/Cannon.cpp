#include "game/gameplay/merge/Cannon.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

SKY_REGISTER_COMPONENT(Cannon);

namespace {

constexpr float kFlashSeconds = 0.45f;
constexpr float kFlashStartScale = 0.5f;
constexpr float kFlashEndScale = 1.4f;

}  // namespace

void Cannon::Bind(engine::Fields& f) {
  BaseDragMergeItem::Bind(f);
  f.Ref("levelText", levelText);
  f.Ref("Merge", Merge);
  f.Ref("MergeVFX", MergeVFX);
  f.Ref("mergeFlash", mergeFlash);
}

void Cannon::Reset() {
  BaseDragMergeItem::Reset();
  if (levelText) levelText->SetText(BattleshipData ? std::to_string(BattleshipData->Level) : std::string());
}

void Cannon::OnSpawn() {
  if (Merge) Merge->SetActive(false);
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
    engine::Tweens::Kill(*flash);
    engine::Tweens::Kill(flash->GetTransform());
    flash->SetAlpha(1.0f);
    flash->GetTransform().SetLocalScale(kFlashStartScale);
    engine::Tweens::Scale(flash->GetTransform(), kFlashEndScale, kFlashSeconds);
    engine::UiTweens::Fade(*flash, 0.0f, kFlashSeconds);
  }
}
