/*
 * Records in a coroutine's promise what it is waiting for; nothing here resumes it. Each awaiter
 * goes through one helper that resets the shared wait state, then adds its own detail: a child, a
 * deadline or a predicate.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
Coroutine::promise_type& Suspend(Coroutine::Handle h, Coroutine::WaitKind kind) {
  auto& p = h.promise();
  p.waitKind = kind;
  // Drops the previous wait's predicate along with whatever it captured.
  p.predicate = nullptr;
  p.suspendFrame = Engine::Current().GetTime().FrameCount();
  return p;
}
}  // namespace

void Coroutine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  // Awaiting released the child from its Coroutine object, so this handle is what keeps track of
  // its frame.
  Suspend(parent, WaitKind::Nested).nested = child;
}

void NextFrame::await_suspend(Coroutine::Handle h) const { Suspend(h, Coroutine::WaitKind::NextFrame); }

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
  // Stored as an absolute time: waiting 0.5 at engine time 10.0 gives 10.5.
  Suspend(h, Coroutine::WaitKind::Seconds).waitUntil =
      Engine::Current().GetTime().TimeSinceStart() + static_cast<double>(seconds);
}

void WaitForRealSeconds::await_suspend(Coroutine::Handle h) const {
  Suspend(h, Coroutine::WaitKind::RealSeconds).waitUntil =
      Engine::Current().GetTime().RealTimeSinceStart() + static_cast<double>(seconds);
}

void WaitUntil::await_suspend(Coroutine::Handle h) {
  Suspend(h, Coroutine::WaitKind::Until).predicate = std::move(predicate);
}

void WaitWhile::await_suspend(Coroutine::Handle h) {
  // Inverted so that both predicate waits share the Until kind.
  Suspend(h, Coroutine::WaitKind::Until).predicate = [p = std::move(predicate)] { return !p(); };
}

}  // namespace engine
