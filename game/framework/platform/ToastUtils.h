#pragma once

#include <string>

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// One-line messages to the player (too few coins, a failed video, a server error): `show` hands the
// text to the host app's Java toast class, and the system shows each toast for a short while, one after
// the other. The scene object also carries an in-game toast panel (`Parent`, `Text`, `Background`) that
// nothing shows; `Dismiss` empties it.
class ToastUtils : public engine::Behavior {
  SKY_COMPONENT(ToastUtils)

 public:
  static constexpr const char* kJavaClass = "com.Quorrin.util.ToastUtils";
  // The engine's Java player class, whose static field "currentActivity" is the host's activity.
  static constexpr const char* kPlayerClass = "com.skyhull.engine.GamePlayer";
  static constexpr float kDismissSeconds = 3.0f;

  // The object set when it was created; null without one in the scene.
  static ToastUtils* Instance() { return instance_.Get(); }

  engine::Ref<engine::Text> Parent;
  engine::Ref<engine::Text> Text;
  engine::Ref<engine::SceneObject> Background;

  // Shows `msg` as a system toast. A bridge failure is logged: a message must never break the flow
  // that shows it. Main thread.
  static void show(const std::string& msg);
  // Empties the panel after `kDismissSeconds`.
  void Dismiss();
  // Empties `Parent` and `Text` and hides `Background` and the text's object.
  void DismissNow();

  void Bind(engine::Fields& f) override;

 protected:
  void OnCreate() override;

 private:
  static void ResetInstance() { instance_.Reset(); }

  static inline engine::Ref<ToastUtils> instance_;
};
