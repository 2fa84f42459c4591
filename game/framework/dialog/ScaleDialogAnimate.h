#pragma once

#include "game/framework/dialog/DialogUIAnimateBase.h"

// The dialogs' animation: the panel grows from `DefaultValue` with a small overshoot while it fades
// in, and shrinks while it fades out.
class ScaleDialogAnimate : public DialogUIAnimateBase {
  SKY_COMPONENT(ScaleDialogAnimate)

 public:
  void OnEnter() override;
  void OnExit() override;
};
