#pragma once

#include <string>
#include <string_view>

#include "game/framework/dialog/DialogStateBase.h"
#include "game/ui/ExplanationDlgController.h"

// The framework's example dialog: a title and a text, given as a list of two texts. Without data the
// view shows its own texts.
class ExplanationDlgState : public DialogStateBase<ExplanationDlgController> {
 public:
  std::string ResourcePath() const override { return "dlg_Explanation"; }
  void OnEnter(const BoxedValue& data) override;
  bool OnAction(std::string_view action, const BoxedValue& data) override;
  void OnResume(const BoxedValue& data) override;
  void OnExit() override;
};
