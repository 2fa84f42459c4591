/*
 * Keeps the process-wide Java backend behind a mutex and forwards calls to it. Require fetches the
 * current one for each call and throws when there is none, while MainThreadProxy also turns calls
 * arriving from Java into work posted to a queue.
 */
#include "engine/platform/JavaBridge.h"

#include <mutex>

#include "engine/core/Engine.h"

namespace engine {

namespace {
std::mutex gMutex;
std::shared_ptr<JavaBackend> gBackend;
}  // namespace

void JavaBridge::SetBackend(std::shared_ptr<JavaBackend> backend) {
  std::lock_guard lock(gMutex);
  gBackend = std::move(backend);
}

std::shared_ptr<JavaBackend> JavaBridge::Backend() {
  std::lock_guard lock(gMutex);
  // Returning a copy under the lock keeps the backend alive for a call in progress, even if
  // SetBackend replaces it meanwhile; the lock is not held during the call.
  return gBackend;
}

std::shared_ptr<JavaBackend> JavaBridge::Require() {
  auto backend = Backend();
  if (!backend) throw JavaError("no Java backend is installed");
  return backend;
}

JavaProxy JavaBridge::Proxy(const std::string& interfaceName, JavaProxy::Handler handler) {
  return Require()->CreateProxy(interfaceName, std::move(handler));
}

JavaProxy JavaBridge::MainThreadProxy(const std::string& interfaceName,
                                      std::function<void(const std::string&, const JavaList&)> handler) {
  // The queue of the engine that made the proxy: the host's threads stop before that engine goes.
  Engine& engine = Engine::Current();
  MainThreadQueue* queue = &engine.GetMainThreadQueue();
  auto shared = std::make_shared<std::function<void(const std::string&, const JavaList&)>>(std::move(handler));
  return Require()->CreateProxy(interfaceName, [queue, shared](const std::string& method, const JavaList& args) {
    // method and args are copied because the proxy call returns before the handler runs; its
    // caller gets a default JavaValue at once.
    queue->Post([shared, method, args] { (*shared)(method, args); });
    return JavaValue();
  });
}

JavaObject JavaBridge::CurrentActivity() { return Require()->CurrentActivity(); }

void JavaBridge::RunOnUiThread(std::function<void()> work) { Require()->RunOnUiThread(std::move(work)); }

}  // namespace engine
