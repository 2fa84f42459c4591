#pragma once

#include <string>

namespace engine {

// Names for the threads the engine and the host own ("main", "android-ui", "sdk-ads", "timer"), as
// logs and call records show them.
class ThreadName {
 public:
  static void SetCurrent(std::string name);
  // The name given to this thread; "main" on the running engine's main thread; else "thread-<id>".
  static std::string Current();
};

}  // namespace engine
