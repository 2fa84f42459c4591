#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"

namespace engine {

class CanvasGroup;
class SceneObject;
class Text;
class UiRect;

// The system toasts, drawn in the game window and in screenshots: a short white text on "UI/toast_bg"
// near the bottom of the screen, above everything, one toast after another for `kShowSeconds` each
// (Android's short toast), fading out at the end. The host's toast class hands its texts to `Show`.
// Toasts run on real frame time, so they keep their pace while the game is paused. The overlay builds
// its objects on the first toast and keeps them across scene loads; they never catch pointer rays.
class ToastOverlay : public EngineService {
 public:
  static constexpr float kShowSeconds = 2.0f;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr const char* kBackground = "UI/toast_bg";
  static constexpr int kSortingOrder = 30000;
  // Layout in canvas units of the 720x1280 reference screen.
  static constexpr float kBottom = 200.0f;  // the toast's centre above the bottom edge
  static constexpr float kMaxTextWidth = 560.0f;
  static constexpr float kPadX = 40.0f;
  static constexpr float kPadY = 22.0f;
  static constexpr float kMinHeight = 88.0f;  // the background picture's own height
  static constexpr int kFontSize = 28;

  // Queues a toast; safe from any thread.
  void Show(std::string text);
  // The toast on screen, empty when none. Main thread.
  const std::string& Current() const { return current_; }
  // Toasts queued behind the current one.
  size_t Waiting() const;

  // Step 8, before the frame is drawn: moves the queue on and lays the current toast out.
  void Flush() override;

 private:
  void Present(const std::string& text);
  void Build();

  mutable std::mutex mutex_;
  std::deque<std::string> queue_;
  std::string current_;
  double shownAt_ = 0.0;
  Ref<SceneObject> root_;
  Ref<CanvasGroup> group_;
  Ref<UiRect> panel_;
  Ref<Text> text_;
};

}  // namespace engine
