#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/dialog/DialogUIAnimateInterface.h"

// Base of the dialog animations: the panel it animates (`BackGroundRectTransform`; the view's own
// rectangle when left empty), the scale the opening starts from, the scales it opens and closes to,
// and the two durations in seconds. All may be set per view in its file.
class DialogUIAnimateBase : public engine::Behavior, public DialogUIAnimateInterface {
 public:
  engine::Ref<engine::Transform> BackGroundRectTransform;
  engine::Vector3 DefaultValue{0, 0, 0};
  engine::Vector3 EnterValue{1, 1, 1};
  engine::Vector3 ExitValue{0, 0, 0};
  float EnterDuration = 0.3f;
  float ExitDuration = 0.3f;
  // The panel's transparency group, found (or added) by the first animation.
  engine::Ref<engine::CanvasGroup> canvasGroup;

  void Bind(engine::Fields& f) override;

 protected:
  // Finds `canvasGroup` on the panel, adding one when it has none; nullptr without a panel.
  engine::CanvasGroup* PanelGroup();
  // Opens: from `DefaultValue` to `EnterValue` with an overshoot, fading in.
  void ScaleAndFadeIn();
  // Closes: to `ExitValue`, fading out.
  void ScaleAndFadeOut();

 private:
  void StopTweens();
  engine::Tween scale_, fade_;
};
