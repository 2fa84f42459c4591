#pragma once

#include <functional>

#include "engine/core/Behavior.h"
#include "engine/core/Signal.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
  Scroll
};

// Pointer events bound to calls: in view files ("onPointerClick": [{"target": "", "method":
// "OnClicked"}], a bound method taking `const PointerEventData&` receives the event) or at run time
// with `AddListener`. It takes only the kinds of event something listens to, so a trigger with click
// entries alone does not steal drags from a scroll view above it.
class EventTrigger : public Behavior,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
  SKY_COMPONENT(EventTrigger)

 public:
  using Event = Signal<const PointerEventData&>;

  // The object's trigger, added when it has none.
  static EventTrigger& Get(SceneObject& object);

  Event& Entry(EventTriggerType type) { return events_[static_cast<int>(type)]; }
  int AddListener(EventTriggerType type, std::function<void(const PointerEventData&)> fn) {
    return Entry(type).AddListener(std::move(fn));
  }
  void RemoveListener(EventTriggerType type, int id) { Entry(type).RemoveListener(id); }

  bool WantsEvent(PointerEventKind kind) const override;
  void OnPointerEnter(PointerEventData& d) override { Entry(EventTriggerType::PointerEnter).Invoke(d); }
  void OnPointerExit(PointerEventData& d) override { Entry(EventTriggerType::PointerExit).Invoke(d); }
  void OnPointerDown(PointerEventData& d) override { Entry(EventTriggerType::PointerDown).Invoke(d); }
  void OnPointerUp(PointerEventData& d) override { Entry(EventTriggerType::PointerUp).Invoke(d); }
  void OnPointerClick(PointerEventData& d) override { Entry(EventTriggerType::PointerClick).Invoke(d); }
  void OnBeginDrag(PointerEventData& d) override { Entry(EventTriggerType::BeginDrag).Invoke(d); }
  void OnDrag(PointerEventData& d) override { Entry(EventTriggerType::Drag).Invoke(d); }
  void OnEndDrag(PointerEventData& d) override { Entry(EventTriggerType::EndDrag).Invoke(d); }
  void OnDrop(PointerEventData& d) override { Entry(EventTriggerType::Drop).Invoke(d); }
  void OnScroll(PointerEventData& d) override { Entry(EventTriggerType::Scroll).Invoke(d); }

  void Bind(Fields& f) override;

 private:
  static constexpr int kTypes = 10;
  Event events_[kTypes];
};

}  // namespace engine
