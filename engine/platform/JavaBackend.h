#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/JavaValue.h"

namespace engine {

// What the Java bridge runs on: the simulated host on the desktop, a recorder in tests, JNI on a
// phone. `returns` is the result kind the caller expects (Null: void; nullopt: whatever the method
// returns); methods are found by class, name, argument kinds and that result kind. A call that
// matches nothing throws `JavaError` naming the class, the method and the argument types.
// Every member may be called from any thread.
class JavaBackend {
 public:
  virtual ~JavaBackend() = default;

  virtual JavaValue CallStatic(const std::string& cls, const std::string& method, std::optional<JavaType> returns,
                               const JavaList& args) = 0;
  virtual JavaValue Call(const JavaObject& object, const std::string& method, std::optional<JavaType> returns,
                         const JavaList& args) = 0;
  virtual JavaObject New(const std::string& cls, const JavaList& args) = 0;
  virtual JavaValue GetStaticField(const std::string& cls, const std::string& field) = 0;
  virtual JavaProxy CreateProxy(const std::string& interfaceName, JavaProxy::Handler handler) = 0;
  // The host's current activity (android.app.Activity).
  virtual JavaObject CurrentActivity() = 0;
  // Runs `work` later on the Android UI thread.
  virtual void RunOnUiThread(std::function<void()> work) = 0;
};

}  // namespace engine
