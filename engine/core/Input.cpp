/*
 * Key changes wait in a locked queue until BeginFrame turns them into held, down and up bits for
 * one frame.
 */
#include "engine/core/Input.h"

namespace engine {

void Input::InjectKey(KeyCode key, bool pressed) {
  std::lock_guard lock(mutex_);
  queued_.emplace_back(key, pressed);
}

void Input::BeginFrame() {
  down_.reset();
  up_.reset();
  std::vector<std::pair<KeyCode, bool>> events;
  {
    std::lock_guard lock(mutex_);
    events.swap(queued_);
  }
  for (auto [key, pressed] : events) {
    const size_t i = Index(key);
    if (i == 0) continue;
    // Key repeat sets nothing new; a press and release in one batch sets both edges.
    if (pressed && !held_.test(i)) {
      held_.set(i);
      down_.set(i);
    } else if (!pressed && held_.test(i)) {
      held_.reset(i);
      up_.set(i);
    }
  }
}

}  // namespace engine
