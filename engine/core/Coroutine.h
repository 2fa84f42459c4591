#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// A sequence that waits on engine time between its steps, run by the scheduler and bound to a host
// object (usually a behaviour). Write it as a coroutine function:
//
//   Coroutine Blink() {
//     co_await WaitForSeconds(0.5f);
//     icon->SetActive(false);
//     co_await NextFrame();
//     co_await OtherSequence();  // runs to its end first
//   }
//
// It runs synchronously up to its first wait when started, and never resumes in the frame it
// suspended in. Prefer member or free functions: a lambda coroutine must outlive its run.
class Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, Nested };

  struct promise_type {
    WaitKind waitKind = WaitKind::None;
    double waitUntil = 0.0;
    long long suspendFrame = 0;
    std::function<bool()> predicate;
    Handle nested;  // owned while this coroutine waits on it
    std::exception_ptr error;

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a coroutine runs it to its end before the awaiting one goes on.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

 private:
  void Reset() {
    if (handle_) {
      handle_.destroy();
      handle_ = {};
    }
  }
  Handle handle_;
};

// Base of the simple waits: records what to wait for in the awaiting coroutine's promise.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

struct NextFrame : WaitBase {
  void await_suspend(Coroutine::Handle h) const;
};

// Waits `seconds` of engine time.
struct WaitForSeconds : WaitBase {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  void await_suspend(Coroutine::Handle h) const;
};

// Waits `seconds` of real time.
struct WaitForRealSeconds : WaitBase {
  explicit WaitForRealSeconds(float s) : seconds(s) {}
  float seconds;
  void await_suspend(Coroutine::Handle h) const;
};

// Waits until `predicate` answers true (tested once per frame).
struct WaitUntil : WaitBase {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  void await_suspend(Coroutine::Handle h);
};

// Waits while `predicate` answers true.
struct WaitWhile : WaitBase {
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  void await_suspend(Coroutine::Handle h);
};

}  // namespace engine
