/*
 * Holds one signal for each trigger type and answers, per event kind, whether anything listens to
 * it. ExecuteEvents asks WantsEvent before it calls a handler, so a kind without listeners or
 * bound calls passes this object by and can reach a parent. Bind exposes the same signals to view
 * files.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {

SKY_REGISTER_COMPONENT(EventTrigger);

namespace {
// Indexed by the value of EventTriggerType, so the order here must match the enum, with kTypes
// entries in both.
constexpr const char* kNames[] = {"onPointerEnter", "onPointerExit", "onPointerDown", "onPointerUp", "onPointerClick",
                                  "onBeginDrag",    "onDrag",        "onEndDrag",     "onDrop",      "onScroll"};
}  // namespace

EventTrigger& EventTrigger::Get(SceneObject& object) {
  if (auto* t = object.GetComponent<EventTrigger>()) return *t;
  return *object.AddComponent<EventTrigger>();
}

bool EventTrigger::WantsEvent(PointerEventKind kind) const {
  auto has = [&](EventTriggerType t) {
    const Event& e = events_[static_cast<int>(t)];
    return e.ListenerCount() > 0 || !e.PersistentCalls().empty();
  };
  switch (kind) {
    case PointerEventKind::Enter:
      return has(EventTriggerType::PointerEnter);
    case PointerEventKind::Exit:
      return has(EventTriggerType::PointerExit);
    case PointerEventKind::Down:
      return has(EventTriggerType::PointerDown);
    case PointerEventKind::Up:
      return has(EventTriggerType::PointerUp);
    case PointerEventKind::Click:
      return has(EventTriggerType::PointerClick);
    case PointerEventKind::BeginDrag:
    case PointerEventKind::Drag:
    case PointerEventKind::EndDrag:
      // One drag listener claims the whole gesture: with only an EndDrag listener, BeginDrag and
      // Drag are accepted too, and their signals fire with nobody listening.
      return has(EventTriggerType::BeginDrag) || has(EventTriggerType::Drag) || has(EventTriggerType::EndDrag);
    case PointerEventKind::Drop:
      return has(EventTriggerType::Drop);
    case PointerEventKind::Scroll:
      return has(EventTriggerType::Scroll);
    default:
      return false;
  }
}

void EventTrigger::Bind(Fields& f) {
  for (int i = 0; i < kTypes; ++i) f.Event(kNames[i], events_[i]);
}

}  // namespace engine
