#pragma once

#include <memory>
#include <string>

namespace engine {

class Engine;

// The phone-shaped desktop window: opens it, draws the engine's frames into it (the 720x1280
// reference screen scaled to fit, letter-boxed), turns the mouse into the game's pointer (left, right
// and middle buttons, the wheel), the keyboard into keys and editing keys, and the platform's text
// input (Chinese included) into typed text while an input field is focused. Runs frames at the
// display's pace until the window closes.
class DesktopWindow {
 public:
  ~DesktopWindow();

  // The reference screen the game lays itself out on.
  static constexpr int kScreenWidth = 720;
  static constexpr int kScreenHeight = 1280;

  // nullptr (with `error` set) when there is no display to open a window on.
  static std::unique_ptr<DesktopWindow> Open(const std::string& title, int width, int height, std::string& error);

  // Runs the engine until the window closes or the engine asks to quit. Adds the window's renderer
  // to the engine.
  void Run(Engine& engine);

 private:
  DesktopWindow() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
