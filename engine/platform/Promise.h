#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

template <class T>
class Promise;

namespace detail {
template <class T>
struct IsPromise : std::false_type {};
template <class T>
struct IsPromise<Promise<T>> : std::true_type {};
template <class T>
struct PromiseResult {
  using Type = T;
};
template <class T>
struct PromiseResult<Promise<T>> {
  using Type = T;
};
template <class F, class T>
struct ContinuationResult {
  using Type = std::invoke_result_t<F, const T&>;
};
template <class F>
struct ContinuationResult<F, void> {
  using Type = std::invoke_result_t<F>;
};
}  // namespace detail

// The result of asynchronous work, settled once with a value or an exception. Continuations always
// run on the main thread and never inside the call that adds them: added to a settled promise they
// wait for the next drain of the main-thread queue; added to a pending one they run when it settles
// (on the main thread, or queued there when it settles elsewhere).
//   client.FetchJson(req).Then([](const Json& reply) { ... }).Catch([](std::exception_ptr e) { ... });
// A continuation that throws rejects the promise it returned, so a later `Catch` sees the exception.
template <class T>
class Promise {
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

 public:
  using ValueType = T;

  Promise() : state_(std::make_shared<State>()) {}

  template <class U = T>
  requires(!std::is_void_v<U>) void Resolve(U value) const { Settle(Result(std::in_place_index<1>, std::move(value))); }
  template <class U = T>
  requires std::is_void_v<U>
  void Resolve() const { Settle(Result(std::in_place_index<1>, std::monostate{})); }
  void Reject(std::exception_ptr error) const { Settle(Result(std::in_place_index<2>, std::move(error))); }

  bool IsSettled() const {
    std::lock_guard lock(state_->mutex);
    return state_->result.index() != 0;
  }

  // `onResolved` takes the value (nothing for Promise<void>) and returns a value, nothing, or a promise
  // whose outcome the returned promise takes. A rejection passes through to the returned promise.
  template <class F>
  auto Then(F onResolved) const {
    using R = typename detail::ContinuationResult<F, T>::Type;
    using Next = Promise<typename detail::PromiseResult<R>::Type>;
    Next next;
    When([next, fn = std::move(onResolved)](const Result& result) mutable {
      if (result.index() == 2) return next.Reject(std::get<2>(result));
      try {
        if constexpr (detail::IsPromise<R>::value) {
          R inner = Invoke(fn, result);
          inner.When([next](const typename R::Result& r) { next.Adopt(r); });
        } else if constexpr (std::is_void_v<R>) {
          Invoke(fn, result);
          next.Resolve();
        } else {
          next.Resolve(Invoke(fn, result));
        }
      } catch (...) {
        next.Reject(std::current_exception());
      }
    });
    return next;
  }

  // Runs `onRejected` on a rejection. The returned promise settles once either path is done.
  Promise<void> Catch(std::function<void(std::exception_ptr)> onRejected) const {
    Promise<void> next;
    When([next, fn = std::move(onRejected)](const Result& result) {
      if (result.index() != 2) return next.Resolve();
      try {
        fn(std::get<2>(result));
        next.Resolve();
      } catch (...) {
        next.Reject(std::current_exception());
      }
    });
    return next;
  }

 private:
  template <class>
  friend class Promise;
  using Result = std::variant<std::monostate, Stored, std::exception_ptr>;
  struct State {
    std::mutex mutex;  // the result is written once, under it; read freely after that
    Result result;
    std::vector<std::function<void(const Result&)>> waiting;
  };

  template <class F>
  static decltype(auto) Invoke(F& fn, const Result& result) {
    if constexpr (std::is_void_v<T>) {
      return fn();
    } else {
      return fn(std::get<1>(result));
    }
  }

  void Adopt(const Result& r) const {
    if (r.index() == 2) {
      Reject(std::get<2>(r));
    } else if constexpr (std::is_void_v<T>) {
      Resolve();
    } else {
      Resolve(std::get<1>(r));
    }
  }

  void When(std::function<void(const Result&)> fn) const {
    {
      std::lock_guard lock(state_->mutex);
      if (state_->result.index() == 0) {
        state_->waiting.push_back(std::move(fn));
        return;
      }
    }
    Engine::Current().GetMainThreadQueue().Post([state = state_, fn = std::move(fn)] { fn(state->result); });
  }

  void Settle(Result result) const {
    std::vector<std::function<void(const Result&)>> waiting;
    {
      std::lock_guard lock(state_->mutex);
      if (state_->result.index() != 0) return;  // settled once; later outcomes are ignored
      state_->result = std::move(result);
      waiting.swap(state_->waiting);
    }
    Engine& engine = Engine::Current();
    for (auto& fn : waiting) {
      if (engine.IsMainThread()) {
        fn(state_->result);
      } else {
        engine.GetMainThreadQueue().Post([state = state_, fn = std::move(fn)] { fn(state->result); });
      }
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
