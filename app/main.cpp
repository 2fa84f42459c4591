// The skyhull program: the game in a phone-shaped window, or headless at a fixed frame step.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/app/DesktopWindow.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/ExternalUrlOpener.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "engine/platform/WebViewObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ToastOverlay.h"
#include "game/framework/GameController.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/shooter/LevelManager.h"
#include "host/SimulatedHost.h"

namespace {

// A variable that is set but empty counts as unset. With no XDG_DATA_HOME and HOME=/home/u the
// result is /home/u/.local/share/skyhull; with neither, a folder under the current directory.
std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "skyhull";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "skyhull";
  }
  return std::filesystem::current_path() / "skyhull-data";
}

// A folder that already exists is no error. The owner-only mode is applied to it as well,
// including one named with --data-dir.
bool PrepareDataDir(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    std::fprintf(stderr, "skyhull: cannot use data directory %s\n", dir.c_str());
    return false;
  }
  ::chmod(dir.c_str(), 0700);
  return true;
}

// One line that lets a run be judged from outside.
void PrintBattleLine() {
  // Without a LevelManager no line is printed, so a reader of the output must allow for its
  // absence.
  const LevelManager* level = LevelManager::Instance();
  if (!level) return;
  const LevelInfo& info = level->CurrentLevelInfo();
  // Coins are printed as text through ToString, and killCount is widened to match %lld whatever
  // its own integer type.
  std::printf("stage %d level %d coins %s kills %lld\n", info.stage, info.level,
              ItemManager::Instance().GetItemCount(ItemID::Coin).ToString().c_str(),
              static_cast<long long>(level->killCount));
}

}  // namespace

int main(int argc, char** argv) {
  // The first entry, the program's name, is left out because Parse would report it as an unknown
  // option.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = Options::Parse(args, error);
  if (!options) {
    std::fprintf(stderr, "skyhull: %s\n%s", error.c_str(), Options::Usage());
    // Exit code 2 means a bad command line; 1 means that the run itself failed.
    return 2;
  }
  // Help is answered before the check for headless options and before anything is opened, so
  // "--help --frames 5" prints the usage and succeeds.
  if (options->help) {
    std::fputs(Options::Usage(), stdout);
    return 0;
  }
  if (!options->headless && (options->frames || options->seconds)) {
    std::fprintf(stderr, "skyhull: --frames and --seconds need --headless\n");
    return 2;
  }

  const std::filesystem::path dataDir =
      options->dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options->dataDir);

  // Declared before the engine, so it is destroyed after it. It is also opened before the data
  // directory is prepared, so a start without a display leaves no folder behind.
  std::unique_ptr<engine::DesktopWindow> window;
  if (!options->headless) {
    window = engine::DesktopWindow::Open("skyhull", 405, 720, error);
    if (!window) {
      std::fprintf(stderr, "skyhull: no display available (%s); run with --headless\n", error.c_str());
      return 1;
    }
  }
  if (!PrepareDataDir(dataDir)) return 1;

  // The player's progress: never replaced by an empty store when the file cannot be used.
  auto settings = engine::SqliteSettingsStore::Open(dataDir / "settings.db", error);
  if (!settings) {
    std::fprintf(stderr, "skyhull: cannot open the settings store: %s\n", error.c_str());
    return 1;
  }
  engine::EngineConfig config;
  config.settings = std::move(settings);
  // The engine takes over the configuration, and the store with it; `config` and `settings` are
  // not to be used after this.
  engine::Engine engine(std::move(config));
  engine.AddService(std::make_unique<engine::HttpClient>());

  // The Android side. Only a windowed run hands mail and web pages to the desktop.
  host::HostConfig hostConfig = host::HostConfig::Load(dataDir / "host.json");
  if (window) {
    hostConfig.opener = std::make_shared<engine::ExternalUrlOpener>();
    engine::WebViewObject::SetExternalOpener(hostConfig.opener);
  }
  // The host configuration is moved from here, so the opener has to be filled in above.
  auto simulatedHost = std::make_shared<host::SimulatedHost>(std::move(hostConfig));
  // The bridge gets its backend before the scene loads, so calls made while loading already reach
  // the simulated host.
  engine::JavaBridge::SetBackend(simulatedHost);

  engine.AddService(std::make_unique<engine::EventSystem>());
  // The host's system toasts show in the game window (and in screenshots).
  auto* toasts = engine.AddService(std::make_unique<engine::ToastOverlay>());
  // The lambda holds a bare pointer to a service that the engine owns. That is why the presenter
  // is cleared at the end of main, while the engine object still exists.
  simulatedHost->Toasts().SetPresenter([toasts](const std::string& text) { toasts->Show(text); });
  engine.AddService(std::make_unique<engine::AudioService>(window ? engine::OpenAudioBackend()
                                                                  : std::make_unique<engine::NullAudioBackend>()));
  engine::OffscreenRenderer* offscreen = nullptr;
  // Three cases: a screenshot needs the offscreen renderer, another headless run gets one that
  // draws nothing, and a windowed run adds no renderer here. Parse accepts a screenshot only with
  // --headless, so `offscreen` and `window` are never both set.
  if (!options->screenshot.empty()) {
    const engine::Screen& screen = engine.GetScreen();
    offscreen = engine.AddService(std::make_unique<engine::OffscreenRenderer>(screen.width, screen.height));
    offscreen->SetDrawEveryFrame(false);  // only the frame after the run is drawn
  } else if (!window) {
    engine.AddService(std::make_unique<engine::NullRenderer>());
  }
  if (!engine.GetScene().LoadScene("Scenes/Main")) return 1;
  // The speed can be set only after the load, once the scene has had the chance to create the
  // controller.
  if (GameController* game = GameController::Instance()) game->GameSpeed = options->speed;

  if (window) {
    window->Run(engine);
  } else {
    // A fixed step makes game time independent of the wall clock: at --fps 60 each frame advances
    // 1/60 s, however long it takes to compute.
    engine::HeadlessDriver driver(engine, 1.0f / static_cast<float>(options->fps));
    if (options->seconds) {
      driver.RunSeconds(*options->seconds);
    } else {
      // With neither --frames nor --seconds a headless run lasts one frame. Parse has already
      // refused both together.
      driver.RunFrames(options->frames.value_or(1));
    }
    PrintBattleLine();
    if (offscreen) {
      std::string saveError;
      // Drawing on every frame was turned off above, so the picture has to be drawn here, after
      // the run and before saving.
      offscreen->DrawFrame();
      if (!offscreen->Ok() || !offscreen->SavePng(options->screenshot, saveError)) {
        std::fprintf(stderr, "skyhull: cannot write the screenshot %s: %s\n", options->screenshot.c_str(),
                     saveError.c_str());
        engine.Quit();
        return 1;
      }
    }
  }
  // The engine object outlives this call and is destroyed only when main returns, so host
  // callbacks that arrive before Shutdown still find its queue. The bridge and the web view hold
  // their backends in global state, so these are cleared by hand.
  engine.Quit();
  simulatedHost->Shutdown();  // its callbacks feed the engine's queue
  simulatedHost->Toasts().SetPresenter(nullptr);
  engine::JavaBridge::SetBackend(nullptr);
  engine::WebViewObject::SetExternalOpener(nullptr);
  return 0;
}
