#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/platform/JavaBackend.h"
#include "host/HostConfig.h"
#include "host/HostThread.h"
#include "host/JavaClassRegistry.h"
#include "host/util/ToastBoard.h"

namespace host {

// The Android side of the app, simulated in C++ behind the Java bridge: a registry of Java classes,
// the current activity, the Android UI thread and the SDKs' own threads. Later features define their
// SDK classes in the registry; SDK callbacks go out on `SdkThread(name)`, as they do on a phone.
// Stop it (`Shutdown`, or destroy it) before the engine whose queue its callbacks feed.
class SimulatedHost : public engine::JavaBackend {
 public:
  static constexpr const char* kActivityClass = "com.skyhull.app.GameActivity";
  // The engine's Java player class; its static field "currentActivity" is the activity.
  static constexpr const char* kPlayerClass = "com.skyhull.engine.GamePlayer";

  explicit SimulatedHost(HostConfig config = {}, std::shared_ptr<engine::Clock> clock = nullptr);
  ~SimulatedHost() override;

  JavaClassRegistry& Classes() { return classes_; }
  HostClass& Define(const std::string& name, std::vector<std::string> supertypes = {}) {
    return classes_.Define(name, std::move(supertypes));
  }
  const HostConfig& Config() const { return config_; }
  engine::Clock& GetClock() { return *clock_; }

  HostThread& UiThread() { return *ui_; }
  // The callback thread of one SDK ("ads", "account"), started on first use, named "sdk-<name>".
  HostThread& SdkThread(const std::string& name);
  // Waits until the UI thread and every SDK thread have run what was posted to them.
  void WaitIdle();
  // Runs what is queued on the host's threads and stops them; calls after it still work, callbacks
  // posted after it are dropped.
  void Shutdown();

  ToastBoard& Toasts() { return toasts_; }
  struct Mail {
    std::string to, subject, body;
  };
  void RecordMail(Mail mail);
  std::vector<Mail> Mails() const;

  // The JavaBackend.
  engine::JavaValue CallStatic(const std::string& cls, const std::string& method,
                               std::optional<engine::JavaType> returns, const engine::JavaList& args) override;
  engine::JavaValue Call(const engine::JavaObject& object, const std::string& method,
                         std::optional<engine::JavaType> returns, const engine::JavaList& args) override;
  engine::JavaObject New(const std::string& cls, const engine::JavaList& args) override;
  engine::JavaValue GetStaticField(const std::string& cls, const std::string& field) override;
  engine::JavaProxy CreateProxy(const std::string& interfaceName, engine::JavaProxy::Handler handler) override;
  engine::JavaObject CurrentActivity() override { return activity_; }
  void RunOnUiThread(std::function<void()> work) override;

 private:
  const HostClass& RequireClass(const std::string& cls, const std::string& member, const engine::JavaList& args) const;
  uint64_t NextId();
  void DefineBuiltins();

  HostConfig config_;
  std::shared_ptr<engine::Clock> clock_;
  JavaClassRegistry classes_;
  ToastBoard toasts_;
  std::unique_ptr<HostThread> ui_;
  mutable std::mutex mutex_;
  std::map<std::string, std::unique_ptr<HostThread>> sdkThreads_;
  std::vector<Mail> mails_;
  bool shutDown_ = false;
  uint64_t nextId_ = 1;
  engine::JavaObject activity_;
};

}  // namespace host
