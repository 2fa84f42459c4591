#pragma once

#include <memory>

#include "game/framework/dialog/DialogStateInterface.h"
#include "game/framework/state/BoxedValue.h"

// One entry of the dialog queue: a dialog waiting to open by itself, with its data. An entry without
// a dialog is a close request that came while a dialog was closing; it is dropped when read.
struct WrapDialogState {
  std::shared_ptr<DialogStateInterface> dialogState;
  BoxedValue data;
};
