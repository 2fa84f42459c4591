#include "engine/app/DesktopWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace engine {

struct DesktopWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~Impl() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

namespace {

KeyCode ToKeyCode(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>('0' + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    default:
      return KeyCode::None;
  }
}

}  // namespace

DesktopWindow::~DesktopWindow() = default;

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const std::string& title, int width, int height,
                                                   std::string& error) {
  const char* forced = std::getenv("SDL_VIDEODRIVER");
  const bool hasForced = forced && *forced;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!hasForced && !(x11 && *x11) && !(wayland && *wayland)) {
    error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  if (!hasForced) SDL_SetHint(SDL_HINT_VIDEODRIVER, (wayland && *wayland) ? "wayland,x11" : "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL falls back to its invisible drivers when no real display answers; that is no window.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!hasForced && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no display answered";
    return nullptr;
  }
  auto window = std::unique_ptr<DesktopWindow>(new DesktopWindow());
  window->impl_ = std::make_unique<Impl>();
  window->impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window->impl_->window) {
    error = SDL_GetError();
    return nullptr;
  }
  window->impl_->renderer = SDL_CreateRenderer(window->impl_->window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!window->impl_->renderer) window->impl_->renderer = SDL_CreateRenderer(window->impl_->window, -1, 0);
  if (!window->impl_->renderer) {
    error = SDL_GetError();
    return nullptr;
  }
  return window;
}

void DesktopWindow::Run(Engine& engine) {
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!engine.QuitRequested() && !engine.HasQuit()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (event.type) {
        case SDL_QUIT:
          engine.RequestQuit();
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          if (!event.key.repeat)
            engine.GetInput().InjectKey(ToKeyCode(event.key.keysym.sym), event.type == SDL_KEYDOWN);
          break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.SetAppPaused(true);
          if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine.SetAppPaused(false);
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetAppFocus(true);
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetAppFocus(false);
          break;
        default:
          break;
      }
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    engine.Tick(dt);
    SDL_SetRenderDrawColor(impl_->renderer, 12, 16, 40, 255);
    SDL_RenderClear(impl_->renderer);
    SDL_RenderPresent(impl_->renderer);
  }
}

}  // namespace engine
