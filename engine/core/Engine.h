#pragma once

#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/EngineService.h"
#include "engine/core/Input.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

namespace engine {

class Scene;
class Scheduler;
class SettingsStore;
class TweenManager;

struct EngineConfig {
  std::shared_ptr<Clock> clock;             // default: the system clock
  std::shared_ptr<Random> random;           // default: a randomly seeded generator
  std::shared_ptr<SettingsStore> settings;  // default: an in-memory store
  std::filesystem::path resourceRoot = Resources::DefaultRoot();
  Screen screen{};
};

// The running engine: one per process at a time, reachable through `Engine::Current()`. It owns the
// scene, time, input, the scheduler, tweens, the main-thread queue and the platform services, and runs
// one frame per `Tick` in a fixed order:
//   1 drain the main-thread queue      6 delayed calls, delayed destroys and coroutines
//   2 poll the network                 7 tweens
//   3 input and pointer events         8 flush the settings store
//   4 pending OnStarts                 9 end-of-frame destruction
//   5 Updates                         10 render
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  void Tick(float rawDeltaSeconds);
  // The application went to the background (true) or came back (false).
  void SetAppPaused(bool paused);
  void SetAppFocus(bool focused);
  // Runs every live behaviour's `OnAppQuit`, then destroys every object. Idempotent.
  void Quit();
  bool HasQuit() const { return quit_; }
  // Set by the window when the user closes it; the program's loop ends on it.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  Scene& GetScene() { return *scene_; }
  Time& GetTime() { return time_; }
  Input& GetInput() { return input_; }
  Scheduler& GetScheduler() { return *scheduler_; }
  TweenManager& GetTweens() { return *tweens_; }
  MainThreadQueue& GetMainThreadQueue() { return queue_; }
  Clock& GetClock() { return *clock_; }
  Random& GetRandom() { return *random_; }
  void SetRandom(std::shared_ptr<Random> random) { random_ = std::move(random); }
  Resources& GetResources() { return resources_; }
  // The key-value settings store; saved every frame (step 8) and when the app pauses or quits.
  SettingsStore& GetSettings() { return *settings_; }
  void SetSettings(std::shared_ptr<SettingsStore> settings);
  Screen& GetScreen() { return screen_; }

  // Takes ownership of a service; hooks run in the order services were added.
  template <class T>
  T* AddService(std::unique_ptr<T> service) {
    T* raw = service.get();
    services_.push_back(std::move(service));
    return raw;
  }
  template <class T>
  T* GetService() const {
    for (const auto& s : services_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

 private:
  template <class Fn>
  void ForEachService(Fn&& fn);

  std::shared_ptr<Clock> clock_;
  std::shared_ptr<Random> random_;
  std::shared_ptr<SettingsStore> settings_;
  Resources resources_;
  Screen screen_;
  Time time_;
  Input input_;
  MainThreadQueue queue_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<EngineService>> services_;
  std::thread::id mainThread_;
  Engine* previous_ = nullptr;
  bool quit_ = false;
  bool quitRequested_ = false;
};

// Asserts, in debug builds, that the caller runs on the engine's main thread.
#ifndef NDEBUG
#define SKY_ASSERT_MAIN_THREAD()                                                                         \
  do {                                                                                                   \
    if (auto* sky_engine_ = ::engine::Engine::TryCurrent(); sky_engine_ && !sky_engine_->IsMainThread()) \
      ::engine::Log::Errorf("{} called off the main thread", __func__), std::abort();                    \
  } while (0)
#else
#define SKY_ASSERT_MAIN_THREAD() \
  do {                           \
  } while (0)
#endif

}  // namespace engine
