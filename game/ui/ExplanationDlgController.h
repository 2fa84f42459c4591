#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/framework/dialog/AnimateDialogController.h"
#include "game/framework/dialog/ScaleDialogAnimate.h"

// The explanation dialog's view: a title and a text.
class ExplanationDlgController : public AnimateDialogController<ScaleDialogAnimate> {
  SKY_COMPONENT(ExplanationDlgController)

 public:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> content;

  const std::vector<std::string>& actions() const override;
  void refresh(const std::string& titleText, const std::string& contentText);
  // Fires "GameOver" at the dialog-state machine, which no dialog handles.
  void TestFireAction();

  void Bind(engine::Fields& f) override;
};
