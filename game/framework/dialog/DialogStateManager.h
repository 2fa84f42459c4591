#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "game/framework/dialog/CavansPool.h"
#include "game/framework/dialog/DialogStateInterface.h"
#include "game/framework/dialog/WrapDialogState.h"
#include "game/framework/state/BoxedValue.h"

namespace engine {
class Canvas;
class SceneObject;
class Transform;
}  // namespace engine

// The dialog-state machine: at most one current dialog, the dialogs it covers (they stay on screen
// under it and resume when it closes) and a queue of dialogs that open by themselves, one per frame,
// oldest first, whenever no dialog is shown. Actions are offered to the current dialog, then to the
// covered ones, the most recently covered first.
//
// Closing goes by identity: a dialog that closes itself while covered is taken out of the stack with
// its view; only the current dialog goes through the close protocol (its view plays the exit and hands
// control back at once), after which the dialog below resumes.
//
// One manager lives in the scene and survives scene loads; a second one destroys itself.
class DialogStateManager : public engine::Behavior {
  SKY_COMPONENT(DialogStateManager)

 public:
  // Scene settings: the dialog canvases placed in the scene, the template of further canvases and
  // where those are made.
  std::vector<engine::Ref<engine::Canvas>> defaultDialogCavans;
  std::string cavansTemplate;
  engine::Ref<engine::Transform> canvansParent;

  static DialogStateManager* Instance() { return instance.Get(); }
  // The dialog on top, or none.
  static const std::shared_ptr<DialogStateInterface>& CurrentState() { return currentState; }
  template <class T>
  static T* CurrentStateAs() {
    return dynamic_cast<T*>(currentState.get());
  }
  // The covered dialogs, the most recently covered last; and the queue, oldest first.
  static const std::vector<std::shared_ptr<DialogStateInterface>>& DialogStack() { return dialogStack; }
  static const std::vector<WrapDialogState>& PendingDialogs() { return pendingDialogs; }

  // Offers the action to the current dialog, then to the covered ones; false (and a warning) when
  // no dialog handled it.
  bool FireAction(std::string_view action, const BoxedValue& data = {});
  bool HandleAction(std::string_view action, const BoxedValue& data = {});

  void OpenDialog(std::shared_ptr<DialogStateInterface> dialogState, const BoxedValue& data = {});
  template <class T>
  std::shared_ptr<T> OpenDialog(const BoxedValue& data = {}) {
    auto dialog = std::make_shared<T>();
    OpenDialog(dialog, data);
    return dialog;
  }
  // Queues a dialog to open once no dialog is shown.
  void AutoOpenDialog(std::shared_ptr<DialogStateInterface> dialog, const BoxedValue& data = {});
  template <class T>
  std::shared_ptr<T> AutoOpenDialog(const BoxedValue& data = {}) {
    auto dialog = std::make_shared<T>();
    AutoOpenDialog(dialog, data);
    return dialog;
  }
  // Queues `dialog` so that at most one dialog of its kind (its resource path) is shown or waiting:
  // a shown one closes, a covered one goes with its view, waiting ones leave the queue.
  void AutoOpenSingleDialog(std::shared_ptr<DialogStateInterface> dialog, const BoxedValue& data = {});

  // Opens `newState` over the current dialog, or (`newState` none) closes the current dialog and
  // resumes the one below with `data`. While the current dialog is closing, the request waits in the
  // queue. Always true.
  bool ChangeState(std::shared_ptr<DialogStateInterface> newState, const BoxedValue& data = {});
  // Closes `dialog` wherever it is: the current one as above, a covered one is taken off the stack
  // with its view. Called by a dialog that closes itself; false when it is neither shown nor covered.
  bool CloseDialog(const DialogStateInterface& dialog, const BoxedValue& data = {});

  // Creates the view of `dialogState` from the template at `dialogPath` on a canvas of the pool (or
  // the canvas the state attaches itself to); nullptr when the template is missing.
  engine::SceneObject* NewDialogUI(DialogStateInterface& dialogState, std::string_view dialogPath);

  bool CloseCurrentDialogIfPresent(const BoxedValue& data = {});
  // Closes `dialog` when it is the current dialog.
  bool CheckAndCloseCurrentDialogIfPresent(const DialogStateInterface& dialog);
  // Closes the covered dialogs, then the current one.
  bool CloseAllDialog(const BoxedValue& data = {});
  bool IsDialogPresent() const { return currentState != nullptr; }
  // The sorting order of the current dialog's canvas (0 without one).
  int currentSortOrder() const;
  // Draws the particle effects under `go` above the current dialog.
  void PlayParticle(engine::SceneObject& go);

  // Once per frame, when no dialog is shown: opens the oldest queued dialog that may open now.
  void CheckAndAutoOpenDialog();

  engine::Canvas* CurrentCavans() const { return currentCavans.Get(); }
  const CavansPool& GetCavansPool() const { return cavansPool; }

  void Bind(engine::Fields& f) override;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  static bool OnStack(const DialogStateInterface& dialog);
  // Takes a covered dialog off the stack with its view and returns its canvas.
  void RemoveCovered(const DialogStateInterface& dialog);
  static void ResetStatics();

  engine::Ref<engine::Canvas> currentCavans;
  CavansPool cavansPool;

  static inline engine::Ref<DialogStateManager> instance;
  static inline std::shared_ptr<DialogStateInterface> currentState;
  static inline std::vector<std::shared_ptr<DialogStateInterface>> dialogStack;
  static inline std::vector<WrapDialogState> pendingDialogs;
};
