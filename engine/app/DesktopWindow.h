#pragma once

#include <memory>
#include <string>

namespace engine {

class Engine;

// The phone-shaped desktop window: opens it, turns its events into engine input, and runs frames at
// the display's pace until the window closes.
class DesktopWindow {
 public:
  ~DesktopWindow();

  // nullptr (with `error` set) when there is no display to open a window on.
  static std::unique_ptr<DesktopWindow> Open(const std::string& title, int width, int height, std::string& error);

  // Runs the engine until the window closes or the engine asks to quit.
  void Run(Engine& engine);

 private:
  DesktopWindow() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
