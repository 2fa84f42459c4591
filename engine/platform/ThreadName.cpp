/*
 * Keeps a name per thread in thread-local storage, so no lock is needed and a name set on one
 * thread is not seen by others.
 */
#include "engine/platform/ThreadName.h"

#include <functional>
#include <thread>

#include "engine/core/Engine.h"

namespace engine {

namespace {
thread_local std::string tName;
}  // namespace

void ThreadName::SetCurrent(std::string name) { tName = std::move(name); }

std::string ThreadName::Current() {
  if (!tName.empty()) return tName;
  if (Engine* e = Engine::TryCurrent(); e && e->IsMainThread()) return "main";
  // The remainder keeps the number to five digits, so two threads can show the same one.
  return "thread-" + std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()) % 100000);
}

}  // namespace engine
