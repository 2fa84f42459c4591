#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/UiRect.h"
#include "game/framework/dialog/DialogControllerAbstract.h"
#include "game/framework/dialog/DialogUIAnimateBase.h"

// Base of every dialog view: plays the opening animation when the view becomes active and, on close,
// the closing one. Closing hands control back to the dialog-state machine at once; the view stays
// visible for the animation's `ExitDuration`, is then deactivated, and is destroyed 0.3 s later. A
// view without an animation component shows at full size and hides at once.
//
// Views that override OnEnable, OnStart or OnDisable call these first.
template <class TAnim>
class AnimateDialogController : public DialogControllerAbstract {
 public:
  static constexpr float kDestroyAfterHide = 0.3f;

  engine::Ref<TAnim> UiAnimate;
  bool IsClosing = false;
  bool IsAnimateOn = false;

  // Same as Disappear.
  void OnExit(Callback callback) override { Disappear(std::move(callback)); }

  // Starts the close: true (and nothing else, the callback included) when already closing.
  virtual bool Disappear(Callback callback) {
    if (IsClosing) return true;
    IsClosing = true;
    float delay = 0.0f;
    if (IsAnimateOn && UiAnimate) {
      UiAnimate->OnExit();
      delay = UiAnimate->ExitDuration;
    }
    if (callback) callback();
    engine::SceneObject& object = GetObject();
    if (!object.IsAlive()) return false;
    if (delay > 0.0f) {
      engine::Engine::Current().GetScheduler().Delay(*this, delay, [this] { GetObject().SetActive(false); });
    } else {
      object.SetActive(false);
    }
    object.GetScene().Destroy(&object, delay + kDestroyAfterHide);
    return false;
  }

 protected:
  void OnEnable() override {
    Init();
    if (IsAnimateOn && UiAnimate) UiAnimate->OnEnter();
    OnEnter();
  }
  void OnStart() override { Init(); }
  void OnDisable() override {
    if (IsAnimateOn && UiAnimate) UiAnimate->OnExit();
  }

 private:
  void Init() {
    if (UiAnimate) return;
    auto* animate = GetObject().template GetComponent<DialogUIAnimateBase>();
    IsAnimateOn = animate != nullptr;
    if (!animate) return;
    auto* typed = dynamic_cast<TAnim*>(animate);
    if (!typed) {
      engine::Log::Errorf("dialog view '{}': its animation {} is not a {}", Name(), animate->TypeName(),
                          TAnim::kTypeName);
      IsAnimateOn = false;
      return;
    }
    UiAnimate = typed;
    if (!typed->BackGroundRectTransform) {
      if (auto* rect = dynamic_cast<engine::UiRect*>(&GetTransform())) typed->BackGroundRectTransform = rect;
    }
  }
};
