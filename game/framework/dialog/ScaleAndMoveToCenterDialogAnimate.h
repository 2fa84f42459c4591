#pragma once

#include "game/framework/dialog/DialogUIAnimateBase.h"

// The same scale-and-fade as ScaleDialogAnimate, as a class of its own for the views that name it.
class ScaleAndMoveToCenterDialogAnimate : public DialogUIAnimateBase {
  SKY_COMPONENT(ScaleAndMoveToCenterDialogAnimate)

 public:
  void OnEnter() override;
  void OnExit() override;
};
