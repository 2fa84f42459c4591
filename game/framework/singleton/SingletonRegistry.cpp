/*
 * Keeps a mutex-guarded list of reset functions and runs them from the back until none is left.
 */
#include "game/framework/singleton/SingletonRegistry.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// Built on first use, so registration works even during another file's static initialisation.
std::mutex& RegistryMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<SingletonRegistry::ResetFn>& Resets() {
  static std::vector<SingletonRegistry::ResetFn> resets;
  return resets;
}

}  // namespace

void SingletonRegistry::Add(ResetFn reset) {
  std::lock_guard lock(RegistryMutex());
  auto& resets = Resets();
  if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void SingletonRegistry::ResetAll() {
  for (;;) {
    ResetFn reset = nullptr;
    {
      std::lock_guard lock(RegistryMutex());
      if (Resets().empty()) return;
      reset = Resets().back();
      // Removed before it runs, so a singleton recreated meanwhile can register the same function
      // again.
      Resets().pop_back();
    }
    // Outside the lock: a destructor may touch other singletons, which then register again.
    reset();
  }
}
