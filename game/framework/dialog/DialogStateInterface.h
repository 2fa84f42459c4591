#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/framework/dialog/Callback.h"
#include "game/framework/state/BoxedValue.h"

namespace engine {
class Canvas;
}

// The operations of a dialog's logic (a state whose class name ends in DlgState). States are shared:
// the opener makes one with std::make_shared, the dialog-state manager keeps it while it is shown,
// covered or queued. Two states are the same dialog only when they are the same object.
class DialogStateInterface : public std::enable_shared_from_this<DialogStateInterface> {
 public:
  virtual ~DialogStateInterface() = default;

  // True when the action was handled.
  virtual bool OnAction(std::string_view action, const BoxedValue& data) = 0;
  virtual void OnEnter(const BoxedValue& data) = 0;
  virtual void OnUpdate() = 0;
  virtual void OnExit() = 0;
  // Takes the view away; `callabck` runs once the view has handed control back.
  virtual void OnPreExit(Callback callabck) = 0;
  virtual void OnResume(const BoxedValue& data) = 0;
  virtual bool CanAutoOpen() = 0;
  // The view template, such as "Prefabs/Dialogs/DlgCom".
  virtual std::string ResourcePath() const = 0;
  virtual engine::Canvas* GetBelongCavans() = 0;
  virtual void SetBelongCavans(engine::Canvas* cavans) = 0;
  virtual bool IsExiting() = 0;
  virtual bool IsOverride() = 0;
  // Closes this dialog (`dialog` none) or replaces it with `dialog`.
  virtual bool ChangeState(std::shared_ptr<DialogStateInterface> dialog, const BoxedValue& data) = 0;
};
