#pragma once

#include "game/framework/dialog/Callback.h"

// What the dialog-state machine asks of a dialog's view.
class DialogControllerInterface {
 public:
  virtual ~DialogControllerInterface() = default;
  virtual void OnEnter() = 0;
  // Takes the view away; `callback` hands control back to the dialog-state machine.
  virtual void OnExit(Callback callback) = 0;
};
