#pragma once

#include <string>

namespace engine {

struct PointerEventData;

// Keys that edit text, delivered to the selected object.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return };

// The pointer-event interfaces. A component that implements one receives that event; the event system
// looks for the first object, from the one under the pointer up through its parents, with an active
// and enabled handler (a component may decline an event through `WantsEvent`).
enum class PointerEventKind {
  Enter,
  Exit,
  Down,
  Up,
  Click,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
  Scroll,
  Select,
  Deselect
};

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
  virtual bool WantsEvent(PointerEventKind kind) const {
    (void)kind;
    return true;
  }
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrop(PointerEventData& data) = 0;
};
// Mouse wheel: `data.delta` holds the wheel's movement.
class IScrollHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnScroll(PointerEventData& data) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect(PointerEventData* data) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect(PointerEventData* data) = 0;
};
// Typing, for the selected object (input fields).
class ITextInputHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnTextInput(const std::string& utf8) = 0;
  virtual void OnEditKey(EditKey key) = 0;
};

}  // namespace engine
