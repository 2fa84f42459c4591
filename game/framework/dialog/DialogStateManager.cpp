/*
 * Runs the dialogs as one current state above a stack of covered ones, with a queue beside them.
 * Opening pushes the current state onto the stack and lets the new one build its view through
 * NewDialogUI; closing schedules the canvas's return to the pool, runs the exit hooks and resumes
 * the top of the stack. State hooks can call back into the manager, so several methods copy shared
 * pointers or lists and update the static state before they run one.
 */
#include "game/framework/dialog/DialogStateManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleSystem.h"
#include "game/framework/singleton/SingletonRegistry.h"

SKY_REGISTER_COMPONENT(DialogStateManager);

namespace {

// Leaves the exiting view time to finish on its canvas: with an ExitDuration of 0.5 s the view is
// destroyed after 0.8 s, well before the canvas is switched off and reused.
constexpr float kCavansReturnDelay = 2.0f;

}  // namespace

void DialogStateManager::Bind(engine::Fields& f) {
  f.Refs("defaultDialogCavans", defaultDialogCavans);
  f.Value("cavansTemplate", cavansTemplate);
  f.Ref("canvansParent", canvansParent);
}

// The dialog lists are static and outlast the manager object, so they need clearing of their own;
// no exit hook runs for the states dropped here.
void DialogStateManager::ResetStatics() {
  instance.Reset();
  currentState.reset();
  dialogStack.clear();
  pendingDialogs.clear();
}

void DialogStateManager::OnCreate() {
  if (DialogStateManager* existing = instance.Get(); existing && existing != this) {
    GetObject().GetScene().Destroy(&GetObject());
    return;
  }
  instance = this;
  SingletonRegistry::Add(&ResetStatics);
  GetObject().GetScene().DontDestroyOnLoad(&GetObject());
  cavansPool.Init(*this, cavansTemplate, defaultDialogCavans, canvansParent.Get());
}

void DialogStateManager::Update() {
  if (auto current = currentState) current->OnUpdate();
  CheckAndAutoOpenDialog();
}

bool DialogStateManager::FireAction(std::string_view action, const BoxedValue& data) {
  return HandleAction(action, data);
}

bool DialogStateManager::HandleAction(std::string_view action, const BoxedValue& data) {
  const auto current = currentState;
  if (!current) {
    engine::Log::Warningf("{} not handled", action);
    return false;
  }
  if (current->OnAction(action, data)) return true;
  // A handler may open or close dialogs: walk the stack as it stood, skipping dialogs gone meanwhile.
  const auto covered = dialogStack;
  for (auto it = covered.rbegin(); it != covered.rend(); ++it) {
    // Also skips a dialog that has meanwhile resumed as the current one, since it left the stack.
    if (!OnStack(**it)) continue;
    if ((*it)->OnAction(action, data)) return true;
  }
  engine::Log::Warningf("{} not handled", action);
  return false;
}

void DialogStateManager::OpenDialog(std::shared_ptr<DialogStateInterface> dialogState, const BoxedValue& data) {
  ChangeState(std::move(dialogState), data);
}

void DialogStateManager::AutoOpenDialog(std::shared_ptr<DialogStateInterface> dialog, const BoxedValue& data) {
  pendingDialogs.push_back({std::move(dialog), data});
}

void DialogStateManager::AutoOpenSingleDialog(std::shared_ptr<DialogStateInterface> dialog, const BoxedValue& data) {
  if (!dialog) return;
  const std::string path = dialog->ResourcePath();
  // Covered ones first, so that closing the current one does not resume one of the same kind.
  const auto covered = dialogStack;
  for (const auto& c : covered) {
    if (c->ResourcePath() == path) RemoveCovered(*c);
  }
  if (const auto current = currentState; current && current->ResourcePath() == path) {
    current->ChangeState(nullptr, {});
  }
  std::erase_if(pendingDialogs,
                [&](const WrapDialogState& w) { return w.dialogState && w.dialogState->ResourcePath() == path; });
  pendingDialogs.push_back({std::move(dialog), data});
}

bool DialogStateManager::ChangeState(std::shared_ptr<DialogStateInterface> newState, const BoxedValue& data) {
  // DialogStateBase clears its exiting flag before it calls CloseDialog, so its own close passes
  // this check. A second close request made during the exit is queued as a null entry, which
  // CheckAndAutoOpenDialog discards.
  if (currentState && currentState->IsExiting()) {
    pendingDialogs.push_back({std::move(newState), data});
    return true;
  }
  if (newState) {
    if (currentState) dialogStack.push_back(currentState);
    currentState = newState;
    newState->OnEnter(data);
    return true;
  }
  if (!currentState) return true;
  cavansPool.DespawnDelay(currentCavans.Get(), kCavansReturnDelay);
  currentCavans.Reset();
  // Emptied before the exit hooks run, so that a dialog they open becomes current without pushing
  // the closing one onto the stack.
  const auto closing = std::move(currentState);
  currentState.reset();
  // After the close protocol the view is already gone; a dialog closed by the manager alone (a game
  // state change, CloseAllDialog) still has it, and it must not stay behind on a pooled canvas.
  closing->OnPreExit({});
  closing->OnExit();
  // A dialog opened by those hooks stays on top, and the covered ones wait for it to close.
  // Otherwise, with A and B covered in that order and C closing, B resumes and A stays on the
  // stack.
  if (!dialogStack.empty() && !currentState) {
    currentState = dialogStack.back();
    dialogStack.pop_back();
    // NewDialogUI overwrote this when the covering dialog opened; the resumed state is asked for
    // its own canvas.
    currentCavans = currentState->GetBelongCavans();
    currentState->OnResume(data);
  }
  return true;
}

bool DialogStateManager::CloseDialog(const DialogStateInterface& dialog, const BoxedValue& data) {
  if (currentState.get() == &dialog) return ChangeState(nullptr, data);
  if (!OnStack(dialog)) return false;
  RemoveCovered(dialog);
  return true;
}

void DialogStateManager::RemoveCovered(const DialogStateInterface& dialog) {
  auto it = std::find_if(dialogStack.begin(), dialogStack.end(), [&](const auto& d) { return d.get() == &dialog; });
  if (it == dialogStack.end()) return;
  // `dialog` may refer to a state that the stack entry alone keeps alive, so this copy holds it
  // until both hooks have run.
  const std::shared_ptr<DialogStateInterface> removed = *it;
  dialogStack.erase(it);
  cavansPool.DespawnDelay(removed->GetBelongCavans(), kCavansReturnDelay);
  removed->OnPreExit({});
  removed->OnExit();
}

bool DialogStateManager::OnStack(const DialogStateInterface& dialog) {
  return std::any_of(dialogStack.begin(), dialogStack.end(), [&](const auto& d) { return d.get() == &dialog; });
}

engine::SceneObject* DialogStateManager::NewDialogUI(DialogStateInterface& dialogState, std::string_view dialogPath) {
  engine::Scene& scene = GetObject().GetScene();
  if (!scene.LoadTemplate(dialogPath)) {
    engine::Log::Errorf("dialog view \"{}\" cannot be loaded", dialogPath);
    currentCavans.Reset();
    return nullptr;
  }
  engine::Canvas* canvas = cavansPool.Spawn();
  currentCavans = canvas;
  dialogState.SetBelongCavans(canvas);
  // Read back because a state may ignore the canvas offered and keep another, or keep none, as
  // DialogStateAbstract does.
  engine::Canvas* belong = dialogState.GetBelongCavans();
  if (belong != canvas) {
    // The dialog shows on a canvas of another screen: the pooled one goes straight back, or it would
    // never be returned once this dialog has been covered and resumed.
    cavansPool.Despawn(canvas);
    currentCavans = belong;
  }
  if (!belong) {
    engine::Log::Errorf("dialog view \"{}\" has no canvas to go on", dialogPath);
    return nullptr;
  }
  return scene.Instantiate(dialogPath, &belong->GetTransform());
}

bool DialogStateManager::CloseCurrentDialogIfPresent(const BoxedValue& data) {
  if (currentState) ChangeState(nullptr, data);
  return true;
}

bool DialogStateManager::CheckAndCloseCurrentDialogIfPresent(const DialogStateInterface& dialog) {
  if (currentState.get() != &dialog) return false;
  ChangeState(nullptr, {});
  return true;
}

bool DialogStateManager::CloseAllDialog(const BoxedValue& data) {
  while (!dialogStack.empty()) RemoveCovered(*dialogStack.back());
  return CloseCurrentDialogIfPresent(data);
}

int DialogStateManager::currentSortOrder() const {
  const engine::Canvas* canvas = currentCavans.Get();
  return canvas ? canvas->SortingOrder() : 0;
}

void DialogStateManager::PlayParticle(engine::SceneObject& go) {
  // Added to each system's own order, which keeps their order among themselves: above a canvas at
  // 30, effects at 0 and 2 become 31 and 33.
  const int add = currentSortOrder() + 1;
  for (engine::ParticleSystem* particles : go.GetComponentsInChildren<engine::ParticleSystem>(true)) {
    particles->sortingOrder += add;
  }
}

void DialogStateManager::CheckAndAutoOpenDialog() {
  if (currentState) return;
  // With a null entry, a dialog that may not open yet and one that may, the first is dropped, the
  // second keeps its place and the third opens. The index moves only when nothing was erased.
  for (size_t i = 0; i < pendingDialogs.size();) {
    if (!pendingDialogs[i].dialogState) {
      pendingDialogs.erase(pendingDialogs.begin() + static_cast<ptrdiff_t>(i));
      continue;
    }
    if (pendingDialogs[i].dialogState->CanAutoOpen()) {
      // Taken out of the queue before it opens, because its OnEnter may queue more dialogs and
      // move the vector's storage.
      WrapDialogState entry = std::move(pendingDialogs[i]);
      pendingDialogs.erase(pendingDialogs.begin() + static_cast<ptrdiff_t>(i));
      ChangeState(std::move(entry.dialogState), entry.data);
      return;
    }
    ++i;
  }
}
