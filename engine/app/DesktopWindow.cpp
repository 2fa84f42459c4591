/*
 * Opens an SDL window and drives the engine from it. Open chooses a video driver, then creates a
 * window and a renderer that Impl owns. Run gives the engine a service drawing through that
 * renderer and loops: it drains SDL events into Input and EventSystem, ticks the engine once with
 * the measured time, then switches platform text input to match what the UI wants. The service
 * holds only a raw pointer, so the window has to outlive any drawing the engine does.
 */
#include "engine/app/DesktopWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// Draws into the window at the reference size; SDL scales and letter-boxes it.
class WindowRenderer : public SdlRenderer {
 public:
  explicit WindowRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    // This also makes SDL report mouse events in logical units, which Run's coordinate conversion
    // depends on.
    SDL_RenderSetLogicalSize(renderer_, DesktopWindow::kScreenWidth, DesktopWindow::kScreenHeight);
    Attach(renderer_, DesktopWindow::kScreenWidth, DesktopWindow::kScreenHeight);
  }

 protected:
  void Present() override { SDL_RenderPresent(renderer_); }

 private:
  // Borrowed from DesktopWindow::Impl, which destroys it.
  SDL_Renderer* renderer_;
};

}  // namespace

struct DesktopWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // Tears down in reverse order of creation: the renderer before its window, the subsystem last.
  // The null checks let a half-built Impl from a failed Open go through here too. The quit pairs
  // with the successful init in Open, so an Impl may only be made after that init.
  ~Impl() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

namespace {

// Letters and digits map by their offset to character codes: SDLK_c gives 'A' + 2, which is 'C'.
// Function keys count up from F1 in the same way. A key with no mapping becomes None.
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

// Defaulted here because unique_ptr needs the complete Impl type to delete it, and the header only
// declares it.
DesktopWindow::~DesktopWindow() = default;

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const std::string& title, int width, int height,
                                                   std::string& error) {
  const char* forced = std::getenv("SDL_VIDEODRIVER");
  const bool hasForced = forced && *forced;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable set to an empty string counts as unset. A forced SDL_VIDEODRIVER skips this check
  // and the invisible-driver check below, so a run can ask for "dummy" on purpose.
  if (!hasForced && !(x11 && *x11) && !(wayland && *wayland)) {
    error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  // SDL tries the listed drivers in order, so X11 is the fallback when Wayland fails.
  if (!hasForced) SDL_SetHint(SDL_HINT_VIDEODRIVER, (wayland && *wayland) ? "wayland,x11" : "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL falls back to its invisible drivers when no real display answers; that is no window.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!hasForced && (driver == "offscreen" || driver == "dummy")) {
    // No Impl exists yet to undo the init, so it is undone by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no display answered";
    return nullptr;
  }
  auto window = std::unique_ptr<DesktopWindow>(new DesktopWindow());
  // From here on, Impl's destructor releases whatever has been created, so the failure paths below
  // only set the error and return.
  window->impl_ = std::make_unique<Impl>();
  window->impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window->impl_->window) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL reads this hint when a texture is created, so it is set before there is a renderer to
  // create one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window->impl_->renderer = SDL_CreateRenderer(window->impl_->window, -1, SDL_RENDERER_PRESENTVSYNC);
  // Second try without vsync, for drivers that refuse it. Run has no wait of its own, so with this
  // renderer nothing in its loop holds frames to the display's rate.
  if (!window->impl_->renderer) window->impl_->renderer = SDL_CreateRenderer(window->impl_->window, -1, 0);
  if (!window->impl_->renderer) {
    error = SDL_GetError();
    return nullptr;
  }
  return window;
}

void DesktopWindow::Run(Engine& engine) {
  engine.GetScreen() = Screen{kScreenWidth, kScreenHeight};
  engine.AddService(std::make_unique<WindowRenderer>(impl_->renderer));
  // Looked up once and kept for the whole run, so the EventSystem has to be added before Run and
  // stay in place. It may be null: keys then still reach Input, while pointer, scroll and text
  // events are dropped.
  EventSystem* events = engine.GetService<EventSystem>();
  // Window pixels to screen points: SDL already maps the mouse onto the logical (letter-boxed) size.
  const auto point = [](int x, int y) {
    // SDL counts y down from the top, the engine up from the bottom; the half moves the point to
    // the pixel's centre. (0, 0) becomes (0.5, 1279.5) and (719, 1279) becomes (719.5, 0.5).
    return Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(kScreenHeight - y) - 0.5f};
  };
  // Each button acts as a pointer with its own negative id. Whatever is neither right nor middle
  // counts as left.
  const auto pointer = [](Uint8 button) {
    switch (button) {
      case SDL_BUTTON_RIGHT:
        return std::pair{-2, PointerButton::Right};
      case SDL_BUTTON_MIDDLE:
        return std::pair{-3, PointerButton::Middle};
      default:
        return std::pair{-1, PointerButton::Left};
    }
  };
  bool textInput = false;
  // SDL may start with text input on; stopping it makes the real state agree with textInput, since
  // the code after Tick acts only on a change.
  SDL_StopTextInput();
  // Bit mask of the buttons now down, used to decide which pointers follow a mouse move.
  Uint32 held = 0;
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!engine.QuitRequested() && !engine.HasQuit()) {
    SDL_Event event;
    // The queue is emptied before the tick, so one frame sees all input that has arrived. After
    // SDL_QUIT the remaining events and one last Tick still run before the outer loop ends.
    while (SDL_PollEvent(&event)) {
      switch (event.type) {
        case SDL_QUIT:
          engine.RequestQuit();
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
          const SDL_Keycode key = event.key.keysym.sym;
          // Auto-repeat is kept out of the key state but let through to the editing keys below, so
          // holding Backspace goes on deleting.
          if (!event.key.repeat) engine.GetInput().InjectKey(ToKeyCode(key), event.type == SDL_KEYDOWN);
          if (events && textInput && event.type == SDL_KEYDOWN) {
            if (key == SDLK_BACKSPACE) events->InjectEditKey(EditKey::Backspace);
            if (key == SDLK_DELETE) events->InjectEditKey(EditKey::Delete);
            if (key == SDLK_LEFT) events->InjectEditKey(EditKey::Left);
            if (key == SDLK_RIGHT) events->InjectEditKey(EditKey::Right);
            if (key == SDLK_HOME) events->InjectEditKey(EditKey::Home);
            if (key == SDLK_END) events->InjectEditKey(EditKey::End);
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER) events->InjectEditKey(EditKey::Return);
          }
          break;
        }
        case SDL_TEXTINPUT:
          if (events) events->InjectText(event.text.text);
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (events) {
            const auto [id, button] = pointer(event.button.button);
            const Vector2 p = point(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
              held |= SDL_BUTTON(event.button.button);
              events->InjectPointerDown(id, p, button);
            } else {
              held &= ~SDL_BUTTON(event.button.button);
              events->InjectPointerUp(id, p, button);
            }
          }
          break;
        case SDL_MOUSEMOTION:
          if (events) {
            const Vector2 p = point(event.motion.x, event.motion.y);
            // Pointer -1 moves even with no button down; the other two move only while their
            // button is held.
            events->InjectPointerMove(-1, p);
            if (held & SDL_BUTTON(SDL_BUTTON_RIGHT)) events->InjectPointerMove(-2, p);
            if (held & SDL_BUTTON(SDL_BUTTON_MIDDLE)) events->InjectPointerMove(-3, p);
          }
          break;
        case SDL_MOUSEWHEEL:
          if (events) {
            int x = 0, y = 0;
            // SDL_GetMouseState answers in window coordinates, unlike the mouse events, so the
            // position must be converted to logical units before point() can flip it.
            SDL_GetMouseState(&x, &y);
            float lx = 0, ly = 0;
            SDL_RenderWindowToLogical(impl_->renderer, x, y, &lx, &ly);
            events->InjectScroll(-1, point(static_cast<int>(lx), static_cast<int>(ly)),
                                 {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
          }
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
    // Divides in double and narrows last, to keep precision: 166667 counts at 10 MHz give about
    // 0.0167 seconds.
    const float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    engine.Tick(dt);
    // The platform's text input (and its input method) runs only while a field wants typing.
    const bool wants = events && events->WantsTextInput();
    // Compared after the tick, so a field focused during this frame gets typing from the next
    // round of events, and SDL is called only when the answer changes.
    if (wants != textInput) {
      textInput = wants;
      if (wants) {
        SDL_StartTextInput();
      } else {
        SDL_StopTextInput();
      }
    }
  }
}

}  // namespace engine
