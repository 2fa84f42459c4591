#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"
#include "engine/render/Frame.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Scene;

// Pointer input for the UI, run at the frame's input step. The window (or a test, through the very
// same calls) queues pointer, text and edit-key events from any thread; each frame they are turned,
// per pointer, into enter, exit, down, up, click, begin drag (once the pointer moved
// `pixelDragThreshold` pixels from the press), drag, end drag and drop, sent to the objects under the
// pointer's ray. Rays find the topmost graphic that catches them: later canvases (by sorting layer
// and order) first, and within a canvas later siblings first.
class EventSystem : public EngineService {
 public:
  // The event system of the running engine, or nullptr.
  static EventSystem* Current();

  void InjectPointerDown(int pointerId, Vector2 position, PointerButton button = PointerButton::Left);
  void InjectPointerMove(int pointerId, Vector2 position);
  void InjectPointerUp(int pointerId, Vector2 position, PointerButton button = PointerButton::Left);
  // Mouse wheel over `position` (positive y: away from the user).
  void InjectScroll(int pointerId, Vector2 position, Vector2 wheel);
  // Committed text (including Chinese from the platform's text input) and editing keys, for the
  // selected input field.
  void InjectText(std::string utf8);
  void InjectEditKey(EditKey key);

  SceneObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(SceneObject* object, PointerEventData* data = nullptr);
  // True while the selected object takes typing; the window switches the platform's text input on.
  bool WantsTextInput() const;

  // The topmost object catching rays under a screen point (after bringing the UI up to date).
  RaycastResult Raycast(Vector2 screen);
  // Every object catching rays under a screen point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vector2 screen);
  bool IsPointerOverGameObject(int pointerId = -1) const;
  const PointerEventData* Pointer(int pointerId) const;

  int pixelDragThreshold = 10;
  // Presses closer together than this make a double click (click count 2).
  float multiClickSeconds = 0.3f;

  void ProcessInput() override;

 private:
  enum class Kind { Down, Move, Up, Scroll, Text, Key };
  struct Queued {
    Kind kind = Kind::Move;
    int pointerId = 0;
    Vector2 position;
    PointerButton button = PointerButton::Left;
    Vector2 wheel;
    std::string text;
    EditKey key = EditKey::Return;
  };

  static Queued QueuedPointer(Kind kind, int pointerId, Vector2 position, PointerButton button);
  void Refresh();
  RaycastResult Hit(Vector2 screen) const;
  void HandleEnterExit(PointerEventData& data, SceneObject* entered);
  void Down(PointerEventData& data, Vector2 position);
  void Move(PointerEventData& data, Vector2 position);
  void Up(PointerEventData& data, Vector2 position);
  void Scroll(PointerEventData& data, Vector2 position, Vector2 wheel);
  PointerEventData& Data(int pointerId, PointerButton button);
  double Now() const;

  std::mutex mutex_;
  std::vector<Queued> queue_;
  std::map<int, PointerEventData> pointers_;
  Ref<SceneObject> selected_;
  Frame frame_;
};

}  // namespace engine
