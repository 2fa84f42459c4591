/*
 * Carries the explanation dialog from entry to exit: OnEnter hands the title and text to the view,
 * and OnAction answers DlgClose by changing to no state.
 */
#include "game/ui/ExplanationDlgState.h"

#include "engine/core/Log.h"
#include "game/framework/ui/ActionEnum.h"

void ExplanationDlgState::OnEnter(const BoxedValue& data) {
  engine::Log::Info("OnEnter");
  DialogStateBase::OnEnter(data);
  if (!data) return;
  const auto* texts = data.As<std::vector<std::string>>();
  // A shorter list is refused before the two indexes below, and texts after the second are
  // ignored.
  if (!texts || texts->size() < 2) {
    engine::Log::Error("ExplanationDlgState: the data must be a title and a text");
    return;
  }
  if (ExplanationDlgController* view = DialogController.Get()) view->refresh((*texts)[0], (*texts)[1]);
}

bool ExplanationDlgState::OnAction(std::string_view action, const BoxedValue& data) {
  engine::Log::Info(action);
  // The base class goes first; only an action it leaves unhandled is compared with DlgClose.
  if (DialogStateBase::OnAction(action, data)) return true;
  if (action == ActionEnum::DlgClose) {
    ChangeState(nullptr, {});
    return true;
  }
  engine::Log::Warningf("{}  not exist in current dialog", action);
  return false;
}

void ExplanationDlgState::OnResume(const BoxedValue& data) {
  (void)data;
  engine::Log::Info("OnResume");
}

void ExplanationDlgState::OnExit() {
  DialogStateBase::OnExit();
  engine::Log::Info("OnExit");
}
