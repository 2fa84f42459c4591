#pragma once

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/framework/dialog/DialogStateAbstract.h"
#include "game/framework/dialog/DialogStateManager.h"

// Base of the game's dialog states, over their view class (a DialogControllerAbstract). Entering
// creates the view from `ResourcePath()` on a dialog canvas; `ChangeState(nullptr, data)` closes the
// dialog. A concrete state names its resource path, calls this class's `OnEnter` first and then hands
// its data to the view, and in `OnAction` asks this class first, closes on "DlgClose" and answers any
// action it does not know with the warning "==> " + action + "  not exist in current dialog".
template <class TView>
class DialogStateBase : public DialogStateAbstract {
 public:
  engine::Ref<engine::Canvas> belongCanvas;
  engine::Ref<TView> DialogController;
  engine::Ref<engine::SceneObject> Dialog;
  // Set when this state created its view.
  bool UnloadGuiOnExit = false;
  // From asking the view to exit until it handed control back.
  bool isExiting = false;

  void OnEnter(const BoxedValue& data) override {
    (void)data;
    if (Dialog) {
      engine::Log::Warning("LoadGui dialog != null");
      return;
    }
    UnloadGuiOnExit = true;
    DialogStateManager* manager = DialogStateManager::Instance();
    if (!manager) {
      engine::Log::Errorf("{}: no dialog-state manager in the scene", ResourcePath());
      return;
    }
    engine::SceneObject* view = manager->NewDialogUI(*this, ResourcePath());
    Dialog = view;
    DialogController = view ? view->GetComponent<TView>() : nullptr;
    if (view && !DialogController) engine::Log::Errorf("dialog view \"{}\" lacks its view component", ResourcePath());
  }

  bool OnAction(std::string_view action, const BoxedValue& data) override {
    (void)action, (void)data;
    return false;
  }
  void OnExit() override {}

  void OnPreExit(Callback callabck) override {
    engine::Ref<engine::SceneObject> dialog = Dialog;
    engine::Ref<TView> view = DialogController;
    if (UnloadGuiOnExit && dialog) {
      // Cleared first: the view hands control back from inside its OnExit.
      DialogController.Reset();
      Dialog.Reset();
      if (view) {
        view->OnExit(std::move(callabck));
        return;
      }
      dialog->GetScene().Destroy(dialog.Get());
    }
    if (callabck) callabck();
  }

  bool CanAutoOpen() override { return true; }
  bool IsOverride() override { return false; }
  bool IsExiting() override { return isExiting; }
  engine::Canvas* GetBelongCavans() override { return belongCanvas.Get(); }
  void SetBelongCavans(engine::Canvas* cavans) override { belongCanvas = cavans; }

  // Closes this dialog (`dialog` none), or closes it and opens `dialog` in its place. The current
  // dialog goes through the close protocol: its view starts its exit and hands control back, then the
  // manager resumes the dialog below. A covered dialog is taken off the stack with its view.
  bool ChangeState(std::shared_ptr<DialogStateInterface> dialog, const BoxedValue& data) override {
    DialogStateManager* manager = DialogStateManager::Instance();
    if (!manager) return true;
    if (DialogStateManager::CurrentState().get() != this) {
      manager->CloseDialog(*this, data);
      if (dialog) manager->ChangeState(std::move(dialog), data);
      return true;
    }
    isExiting = true;
    auto handedBack = std::make_shared<bool>(false);
    auto finish = [this, self = weak_from_this(), handedBack, dialog, data] {
      const auto keep = self.lock();
      if (*handedBack || !keep) return;
      *handedBack = true;
      isExiting = false;
      if (DialogStateManager* m = DialogStateManager::Instance()) {
        m->CloseDialog(*this, data);
        if (dialog) m->ChangeState(dialog, data);
      }
    };
    OnPreExit(finish);
    // A view that was already closing answers without calling back: finish the close here, so that
    // the dialog never stays "exiting".
    finish();
    return true;
  }
};
