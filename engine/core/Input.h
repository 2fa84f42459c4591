#pragma once

#include <bitset>
#include <mutex>
#include <vector>

namespace engine {

// Keys the game and the debug tools read. Letters and digits follow ASCII.
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = '0',
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A = 'A',
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  LeftArrow = 128,
  RightArrow,
  UpArrow,
  DownArrow,
  F1 = 140,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count = 160,
};

// Keyboard state per frame. Key changes are queued (from the window or from tests) and applied at the
// input step of the frame, so "down this frame" holds for exactly one frame.
class Input {
 public:
  bool GetKey(KeyCode key) const { return held_.test(Index(key)); }
  bool GetKeyDown(KeyCode key) const { return down_.test(Index(key)); }
  bool GetKeyUp(KeyCode key) const { return up_.test(Index(key)); }

  // Thread-safe; takes effect at the next frame's input step.
  void InjectKey(KeyCode key, bool pressed);
  // Called by the engine at the input step.
  void BeginFrame();

 private:
  static size_t Index(KeyCode key) {
    const int i = static_cast<int>(key);
    return (i > 0 && i < static_cast<int>(KeyCode::Count)) ? static_cast<size_t>(i) : 0;
  }

  static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
  std::bitset<kKeys> held_, down_, up_;
  std::mutex mutex_;
  std::vector<std::pair<KeyCode, bool>> queued_;
};

}  // namespace engine
