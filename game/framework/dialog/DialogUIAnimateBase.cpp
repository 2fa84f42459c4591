/*
 * Scales and fades a dialog's panel in and out with a pair of tweens, one on the background rect
 * and one on the alpha of its CanvasGroup. Both directions share the two tween handles, and
 * without a panel neither does anything.
 */
#include "game/framework/dialog/DialogUIAnimateBase.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

void DialogUIAnimateBase::Bind(engine::Fields& f) {
  f.Ref("BackGroundRectTransform", BackGroundRectTransform);
  f.Value("DefaultValue", DefaultValue);
  f.Value("EnterValue", EnterValue);
  f.Value("ExitValue", ExitValue);
  f.Value("EnterDuration", EnterDuration);
  f.Value("ExitDuration", ExitDuration);
}

engine::CanvasGroup* DialogUIAnimateBase::PanelGroup() {
  engine::Transform* panel = BackGroundRectTransform.Get();
  if (!panel) return nullptr;
  engine::SceneObject& object = panel->GetObject();
  engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>();
  canvasGroup = group ? group : object.AddComponent<engine::CanvasGroup>();
  return canvasGroup.Get();
}

void DialogUIAnimateBase::StopTweens() {
  scale_.Kill();
  fade_.Kill();
}

void DialogUIAnimateBase::ScaleAndFadeIn() {
  engine::CanvasGroup* group = PanelGroup();
  if (!group) return;
  // Ends a closing still in progress, which would otherwise go on writing the same scale and
  // alpha.
  StopTweens();
  engine::Transform& panel = *BackGroundRectTransform;
  panel.SetLocalScale(DefaultValue);
  scale_ = engine::Tweens::Scale(panel, EnterValue, EnterDuration).SetEase(engine::Ease::OutBack);
  group->SetAlpha(0.0f);
  fade_ = engine::UiTweens::Fade(*group, 1.0f, EnterDuration).SetEase(engine::Ease::OutSine);
}

// Sets no starting values, unlike ScaleAndFadeIn, so a close during the opening goes on from the
// scale and alpha reached by then.
void DialogUIAnimateBase::ScaleAndFadeOut() {
  engine::CanvasGroup* group = PanelGroup();
  if (!group) return;
  StopTweens();
  scale_ = engine::Tweens::Scale(*BackGroundRectTransform, ExitValue, ExitDuration).SetEase(engine::Ease::InBack);
  fade_ = engine::UiTweens::Fade(*group, 0.0f, ExitDuration).SetEase(engine::Ease::InSine);
}
