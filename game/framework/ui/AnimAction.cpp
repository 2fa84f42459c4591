/*
 * Polls the animator each frame and destroys the whole object, not just this component, when the
 * state is over.
 */
#include "game/framework/ui/AnimAction.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

SKY_REGISTER_COMPONENT(AnimAction);

void AnimAction::Bind(engine::Fields& f) { f.Ref("animator", animator); }

void AnimAction::OnStart() { animator = GetComponent<engine::Animator>(); }

void AnimAction::Update() {
  if (!animator) return;
  const engine::Animator::StateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  // Normalized time passes 1 after one full play; the name test ignores other states.
  if (state.normalizedTime > 1.0f && state.IsName("ball")) GetObject().GetScene().Destroy(&GetObject());
}
