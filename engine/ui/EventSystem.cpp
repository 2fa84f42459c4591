/*
 * Turns pointer, wheel, text and key input into calls on the handler interfaces of scene objects.
 * The Inject methods append to a queue under a mutex; ProcessInput later takes the whole queue and
 * dispatches it in order. Before each pointer event it rebuilds frame_, whose entries Hit searches
 * from last to first. Down, Move and Up share one PointerEventData per pointer id, which carries
 * press, drag, hover and click state from event to event. Typing goes to the one selected object
 * instead.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderable.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// The returned function holds a reference to data, so it must not outlive that record; here it is
// passed straight to an Execute call.
template <class H>
std::function<void(H&)> Call(void (H::*method)(PointerEventData&), PointerEventData& data) {
  return [method, &data](H& h) { (h.*method)(data); };
}

}  // namespace

EventSystem::Queued EventSystem::QueuedPointer(Kind kind, int pointerId, Vector2 position, PointerButton button) {
  Queued q;
  q.kind = kind;
  q.pointerId = pointerId;
  q.position = position;
  q.button = button;
  return q;
}

EventSystem* EventSystem::Current() {
  Engine* engine = Engine::TryCurrent();
  // Gives nullptr when no engine is current, so callers have to check.
  return engine ? engine->GetService<EventSystem>() : nullptr;
}

void EventSystem::InjectPointerDown(int pointerId, Vector2 position, PointerButton button) {
  std::lock_guard lock(mutex_);
  queue_.push_back(QueuedPointer(Kind::Down, pointerId, position, button));
}

void EventSystem::InjectPointerMove(int pointerId, Vector2 position) {
  std::lock_guard lock(mutex_);
  // A move has no button of its own; ProcessInput ignores this Left and keeps the pointer's
  // present button.
  queue_.push_back(QueuedPointer(Kind::Move, pointerId, position, PointerButton::Left));
}

void EventSystem::InjectPointerUp(int pointerId, Vector2 position, PointerButton button) {
  std::lock_guard lock(mutex_);
  queue_.push_back(QueuedPointer(Kind::Up, pointerId, position, button));
}

void EventSystem::InjectScroll(int pointerId, Vector2 position, Vector2 wheel) {
  std::lock_guard lock(mutex_);
  Queued q = QueuedPointer(Kind::Scroll, pointerId, position, PointerButton::Left);
  q.wheel = wheel;
  queue_.push_back(std::move(q));
}

void EventSystem::InjectText(std::string utf8) {
  std::lock_guard lock(mutex_);
  Queued q;
  q.kind = Kind::Text;
  q.text = std::move(utf8);
  queue_.push_back(std::move(q));
}

void EventSystem::InjectEditKey(EditKey key) {
  std::lock_guard lock(mutex_);
  Queued q;
  q.kind = Kind::Key;
  q.key = key;
  queue_.push_back(std::move(q));
}

double EventSystem::Now() const { return Engine::Current().GetTime().RealTimeSinceStart(); }

void EventSystem::Refresh() { frame_.Build(Engine::Current().GetScene()); }

// Searches the entries as the last Refresh left them, so callers refresh first. Later entries
// count as lying on top, and the first match wins.
RaycastResult EventSystem::Hit(Vector2 screen) const {
  const auto& entries = frame_.Entries();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    // The component's state is checked again because handlers may have run since the frame was
    // built.
    if (!it->raycast || !it->renderable->IsAlive() || !it->renderable->IsActiveAndEnabled()) continue;
    // A point on any of the clip's four edges still counts as inside.
    if (it->hasClip && !(screen.x >= it->clip.XMin() && screen.x <= it->clip.XMax() && screen.y >= it->clip.YMin() &&
                         screen.y <= it->clip.YMax())) {
      continue;
    }
    const auto* graphic = dynamic_cast<const Graphic*>(it->renderable);
    const FrameView& view = frame_.Views()[static_cast<size_t>(it->view)];
    if (!graphic || !graphic->HitTest(screen, view.toScreen)) continue;
    RaycastResult r;
    r.gameObject = &graphic->GetObject();
    r.camera = const_cast<Camera*>(view.camera);
    r.screenPosition = screen;
    // Maps the screen point at depth 0 back through the inverse of the view's transform.
    r.worldPosition = view.toScreen.Inverse().Apply(Vector3{screen.x, screen.y, 0});
    return r;
  }
  return {};
}

RaycastResult EventSystem::Raycast(Vector2 screen) {
  Refresh();
  return Hit(screen);
}

// Makes the same backward walk as Hit but collects each match, topmost first. It rebuilds frame_
// on the way.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
  Refresh();
  std::vector<RaycastResult> out;
  const auto& entries = frame_.Entries();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (!it->raycast) continue;
    const auto* graphic = dynamic_cast<const Graphic*>(it->renderable);
    const FrameView& view = frame_.Views()[static_cast<size_t>(it->view)];
    if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->HitTest(screen, view.toScreen)) continue;
    if (it->hasClip && !it->clip.Contains(screen)) continue;
    RaycastResult r;
    r.gameObject = &graphic->GetObject();
    r.camera = const_cast<Camera*>(view.camera);
    r.screenPosition = screen;
    r.worldPosition = view.toScreen.Inverse().Apply(Vector3{screen.x, screen.y, 0});
    out.push_back(r);
  }
  return out;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = Pointer(pointerId);
  // Answers from the hover state left by the last processed event, without a new raycast; an
  // unknown pointer id gives false.
  return data && data->pointerEnter;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

PointerEventData& EventSystem::Data(int pointerId, PointerButton button) {
  // An existing record is kept, so press, drag and hover state survive between events; only the
  // button is overwritten.
  auto [it, fresh] = pointers_.try_emplace(pointerId);
  if (fresh) it->second.pointerId = pointerId;
  it->second.button = button;
  return it->second;
}

void EventSystem::SetSelectedGameObject(SceneObject* object, PointerEventData* data) {
  if (selected_.Get() == object) return;
  SceneObject* previous = selected_.Get();
  // Changed before either handler runs, so a handler that asks for the selection sees the new one,
  // and selecting the same object again from there stops at the check above.
  selected_ = object;
  ExecuteEvents::Execute<IDeselectHandler>(previous, PointerEventKind::Deselect,
                                           [data](IDeselectHandler& h) { h.OnDeselect(data); });
  ExecuteEvents::Execute<ISelectHandler>(object, PointerEventKind::Select,
                                         [data](ISelectHandler& h) { h.OnSelect(data); });
}

bool EventSystem::WantsTextInput() const {
  SceneObject* s = selected_.Get();
  return s && ExecuteEvents::Handles<ITextInputHandler>(*s, PointerEventKind::Select);
}

void EventSystem::HandleEnterExit(PointerEventData& data, SceneObject* entered) {
  // Only a repeated object stops here. A null target goes on even if pointerEnter is already
  // empty, so that surviving parents of a destroyed object still get their exit.
  if (entered == data.pointerEnter.Get() && entered) return;
  std::erase_if(data.hovered, [](const Ref<SceneObject>& r) { return !r; });
  if (!entered) {
    // The list is filled from the outermost object inwards, so walking it backwards sends exits to
    // the deepest object first.
    for (auto it = data.hovered.rbegin(); it != data.hovered.rend(); ++it) {
      ExecuteEvents::Execute<IPointerExitHandler>(it->Get(), PointerEventKind::Exit,
                                                  Call(&IPointerExitHandler::OnPointerExit, data));
    }
    data.hovered.clear();
    data.pointerEnter = nullptr;
    return;
  }
  // The deepest object that both the old and the new hover chains share stays hovered.
  Transform* common = nullptr;
  if (SceneObject* old = data.pointerEnter.Get()) {
    // Moving from button A to its sibling B under one panel finds the panel: A exits, B enters and
    // the panel hears nothing. With no shared parent, common stays null and both chains run up to
    // their roots.
    for (Transform* t = &old->GetTransform(); t && !common; t = t->Parent()) {
      if (entered->GetTransform().IsChildOf(t)) common = t;
    }
    for (Transform* t = &old->GetTransform(); t && t != common; t = t->Parent()) {
      ExecuteEvents::Execute<IPointerExitHandler>(&t->GetObject(), PointerEventKind::Exit,
                                                  Call(&IPointerExitHandler::OnPointerExit, data));
      std::erase(data.hovered, Ref<SceneObject>(&t->GetObject()));
    }
  }
  data.pointerEnter = entered;
  std::vector<SceneObject*> chain;
  // Gathered from the bottom up, then walked in reverse, so parents are entered before their
  // children and hovered keeps its outermost-first order.
  for (Transform* t = &entered->GetTransform(); t && t != common; t = t->Parent()) chain.push_back(&t->GetObject());
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    data.hovered.emplace_back(*it);
    ExecuteEvents::Execute<IPointerEnterHandler>(*it, PointerEventKind::Enter,
                                                 Call(&IPointerEnterHandler::OnPointerEnter, data));
  }
}

void EventSystem::Down(PointerEventData& data, Vector2 position) {
  data.used = false;
  // Must come before position is overwritten, as it is measured from the old one.
  data.delta = position - data.position;
  data.position = position;
  data.pressPosition = position;
  data.pointerCurrentRaycast = Hit(position);
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  SceneObject* current = data.pointerCurrentRaycast.gameObject.Get();
  data.pressEventCamera = data.pointerCurrentRaycast.camera;
  data.enterEventCamera = data.pointerCurrentRaycast.camera;
  // Hover is updated before the press, so a touch with no earlier move still gets its enter events
  // first.
  HandleEnterExit(data, current);
  data.eligibleForClick = true;
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressed = true;
  // Pressing elsewhere ends the current selection.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(current, PointerEventKind::Select) != selected_.Get()) {
    SetSelectedGameObject(nullptr, &data);
  }
  // The nearest down handler takes the press. If there is none, the click handler stands in, so
  // that Up can still match an object that handles only clicks.
  SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      current, PointerEventKind::Down, Call(&IPointerDownHandler::OnPointerDown, data));
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current, PointerEventKind::Click);
  const double now = Now();
  // Time runs from the previous press on the same object: three quick presses count 1, 2, 3, while
  // a slow one, another object or an empty spot starts again at 1.
  if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < multiClickSeconds) {
    ++data.clickCount;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  data.pointerPress = pressed;
  data.rawPointerPress = current;
  data.lastPress = pressed;
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current, PointerEventKind::Drag);
  // Runs before Move tests the threshold, so a handler can clear useDragThreshold, which was set
  // again above, and have the drag begin at the first move.
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      data.pointerDrag.Get(), PointerEventKind::InitializePotentialDrag,
      Call(&IInitializePotentialDragHandler::OnInitializePotentialDrag, data));
}

void EventSystem::Move(PointerEventData& data, Vector2 position) {
  data.delta = position - data.position;
  data.position = position;
  data.pointerCurrentRaycast = Hit(position);
  // Hover follows the left mouse pointer and pressed touches only.
  if (data.pointerId == -1 || data.pressed) HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
  if (!data.pressed) return;
  SceneObject* drag = data.pointerDrag.Get();
  if (!drag) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Measured from the press position, in squares to save a root. With a threshold of 10, an
    // offset of (6, 7) gives 85 and waits; (6, 8) gives 100 and starts the drag.
    if (data.useDragThreshold && (position - data.pressPosition).SqrLength() < threshold * threshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, PointerEventKind::BeginDrag,
                                              Call(&IBeginDragHandler::OnBeginDrag, data));
    // Set after the begin event, so handlers of that event still see dragging as false.
    data.dragging = true;
  }
  // A drag of something else than what was pressed cancels the press.
  if (data.pointerPress.Get() != data.pointerDrag.Get()) {
    // A button pressed inside a draggable list gets its up event here; clearing pointerPress then
    // keeps Up from clicking it on release.
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), PointerEventKind::Up,
                                              Call(&IPointerUpHandler::OnPointerUp, data));
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // The target is read from data again because the handlers run above may have changed it.
  ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), PointerEventKind::Drag,
                                       Call(&IDragHandler::OnDrag, data));
}

void EventSystem::Up(PointerEventData& data, Vector2 position) {
  // A release without a press, or a second release, is dropped.
  if (!data.pressed) return;
  data.delta = position - data.position;
  data.position = position;
  data.pointerCurrentRaycast = Hit(position);
  SceneObject* current = data.pointerCurrentRaycast.gameObject.Get();
  // Goes to the pressed object even when the pointer has since left it.
  ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), PointerEventKind::Up,
                                            Call(&IPointerUpHandler::OnPointerUp, data));
  SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current, PointerEventKind::Click);
  // Press and release must lead to the same click handler, so moving between two child graphics of
  // one button still clicks.
  if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress.Get(), PointerEventKind::Click,
                                                 Call(&IPointerClickHandler::OnPointerClick, data));
  } else if (data.pointerDrag && data.dragging) {
    // Offered upwards from the object under the pointer, before the dragged object gets its end
    // event, and only if no click was sent.
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, PointerEventKind::Drop, Call(&IDropHandler::OnDrop, data));
  }
  if (data.pointerDrag && data.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), PointerEventKind::EndDrag,
                                            Call(&IEndDragHandler::OnEndDrag, data));
  }
  // Cleared after the handlers above, which can still read the press and drag state from data.
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
  data.pressed = false;
  // A finger leaves the screen; the mouse stays where it is.
  if (data.pointerId >= 0) {
    // Ids from 0 up are touches and -1 is the left mouse pointer; other negative ids match neither
    // branch and keep their hover.
    HandleEnterExit(data, nullptr);
  } else if (data.pointerId == -1) {
    HandleEnterExit(data, current);
  }
}

void EventSystem::Scroll(PointerEventData& data, Vector2 position, Vector2 wheel) {
  data.position = position;
  // Press and drag targets stay as they are, so scrolling during a drag does not end it.
  data.delta = wheel;
  data.pointerCurrentRaycast = Hit(position);
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(), PointerEventKind::Scroll,
                                                  Call(&IScrollHandler::OnScroll, data));
}

void EventSystem::ProcessInput() {
  std::vector<Queued> events;
  {
    // Swapping under the lock lets handlers run without it, so they may inject input themselves;
    // what they add waits for the next call.
    std::lock_guard lock(mutex_);
    events.swap(queue_);
  }
  if (events.empty()) return;
  for (Queued& e : events) {
    // Handlers may change the scene: every event sees it as it is now.
    if (e.kind != Kind::Text && e.kind != Kind::Key) Refresh();
    switch (e.kind) {
      case Kind::Down:
        Down(Data(e.pointerId, e.button), e.position);
        break;
      case Kind::Move:
        // Writes the pointer's present button back, or Left for a pointer not seen before.
        Move(Data(e.pointerId, Pointer(e.pointerId) ? Pointer(e.pointerId)->button : PointerButton::Left), e.position);
        break;
      case Kind::Up:
        Up(Data(e.pointerId, e.button), e.position);
        break;
      case Kind::Scroll:
        Scroll(Data(e.pointerId, PointerButton::Left), e.position, e.wheel);
        break;
      case Kind::Text:
        // The selection is read for each event, so a press earlier in the same batch already
        // decides where this text goes.
        ExecuteEvents::Execute<ITextInputHandler>(selected_.Get(), PointerEventKind::Select,
                                                  [&](ITextInputHandler& h) { h.OnTextInput(e.text); });
        break;
      case Kind::Key:
        ExecuteEvents::Execute<ITextInputHandler>(selected_.Get(), PointerEventKind::Select,
                                                  [&](ITextInputHandler& h) { h.OnEditKey(e.key); });
        break;
    }
  }
}

}  // namespace engine
