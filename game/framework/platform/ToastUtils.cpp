/*
 * Passes messages to the Java toast class and clears the in-scene panel. Showing a toast is static
 * and needs no scene object, while the panel methods work on the component's own references. The
 * component created last becomes the shared instance, and its reset is registered at the same
 * time.
 */
#include "game/framework/platform/ToastUtils.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/JavaBridge.h"
#include "game/framework/singleton/SingletonRegistry.h"

SKY_REGISTER_COMPONENT(ToastUtils);

void ToastUtils::Bind(engine::Fields& f) {
  f.Ref("Parent", Parent);
  f.Ref("Text", Text);
  f.Ref("Background", Background);
}

void ToastUtils::OnCreate() {
  instance_ = this;
  SingletonRegistry::Add(&ResetInstance);
}

void ToastUtils::show(const std::string& msg) {
  SKY_ASSERT_MAIN_THREAD();
  try {
    // Fetched anew for each toast, so no activity is held between calls; inside the try, so a
    // failed lookup is logged like a failed toast.
    const auto activity = engine::JavaBridge::GetStatic<engine::JavaObject>(kPlayerClass, "currentActivity");
    const engine::JavaObject toast = engine::JavaBridge::New(kJavaClass);
    engine::JavaBridge::Call(toast, "toast", activity, msg);
  } catch (const engine::JavaError& e) {
    engine::Log::Errorf("ToastUtils.show: the toast failed: {}", e.what());
  }
}

void ToastUtils::Dismiss() {
  Invoke("DismissNow", kDismissSeconds, [this] { DismissNow(); });
}

void ToastUtils::DismissNow() {
  // Each reference is checked on its own, so a panel with one part unset still clears the others.
  // `Parent` only loses its text and its object stays as it was.
  if (engine::Text* parent = Parent.Get()) parent->SetText("");
  if (engine::Text* text = Text.Get()) {
    text->SetText("");
    text->GetObject().SetActive(false);
  }
  if (engine::SceneObject* background = Background.Get()) background->SetActive(false);
}
