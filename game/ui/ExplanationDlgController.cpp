/*
 * Fills the title and text of the explanation dialog and names the one action it can raise. Bind
 * exposes TestFireAction by name, and that method sends GameOver through the dialog manager if
 * there is one.
 */
#include "game/ui/ExplanationDlgController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/framework/dialog/DialogStateManager.h"
#include "game/framework/ui/ActionEnum.h"

SKY_REGISTER_COMPONENT(ExplanationDlgController);

void ExplanationDlgController::Bind(engine::Fields& f) {
  f.Ref("title", title);
  f.Ref("content", content);
  f.Method("TestFireAction", &ExplanationDlgController::TestFireAction);
}

const std::vector<std::string>& ExplanationDlgController::actions() const {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> list = {std::string(ActionEnum::GameOver)};
  return list;
}

void ExplanationDlgController::refresh(const std::string& titleText, const std::string& contentText) {
  if (title) title->SetText(titleText);
  if (content) content->SetText(contentText);
}

void ExplanationDlgController::TestFireAction() {
  if (DialogStateManager* dialogs = DialogStateManager::Instance()) dialogs->FireAction(ActionEnum::GameOver);
}
