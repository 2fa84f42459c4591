/*
 * Eases the object's scale to 0.95 on pointer down and back to 1 on pointer up, each over 0.1
 * seconds.
 */
#include "game/framework/ui/ButtonScale.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventTrigger.h"

SKY_REGISTER_COMPONENT(ButtonScale);

void ButtonScale::OnStart() {
  engine::EventTrigger& trigger = engine::EventTrigger::Get(GetObject());
  // The listeners capture a Ref and test it, so an event that arrives after this component is gone
  // does nothing.
  engine::Ref<ButtonScale> self(this);
  trigger.AddListener(engine::EventTriggerType::PointerDown, [self](const engine::PointerEventData&) {
    if (self) engine::Tweens::Scale(self->GetTransform(), 0.95f, 0.1f);
  });
  trigger.AddListener(engine::EventTriggerType::PointerUp, [self](const engine::PointerEventData&) {
    if (self) engine::Tweens::Scale(self->GetTransform(), 1.0f, 0.1f);
  });
}
