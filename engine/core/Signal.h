#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

// A static argument written in a view file for a bound method ("arg": 3).
using ArgValue = std::variant<std::monostate, bool, int, float, std::string>;

// What a bound method receives: the file's static argument, and the signal's own argument (if any).
struct CallArgs {
  const ArgValue* staticArg = nullptr;
  const void* dynamicArg = nullptr;
  const std::type_info* dynamicType = nullptr;
};

// One call bound in a view file: a method of a component, found by name when the file loads.
struct PersistentCall {
  Ref<Component> target;
  std::string componentType;
  std::string method;
  ArgValue arg;
  std::function<void(const CallArgs&)> invoke;
};

// An event with calls bound in files (run first, in file order) and listeners added at run time.
// A call whose target was destroyed is skipped. Listeners added or removed while the signal runs take
// effect on the next invocation.
template <class... A>
class Signal {
 public:
  using Listener = std::function<void(A...)>;

  int AddListener(Listener listener) {
    const int id = ++lastId_;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if (it->id == id) {
        listeners_.erase(it);
        return;
      }
    }
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(A... args) {
    if (!persistent_.empty()) InvokePersistent(args...);
    if (listeners_.empty()) return;
    const auto snapshot = listeners_;
    for (const auto& entry : snapshot) entry.fn(args...);
  }

  std::vector<PersistentCall>& PersistentCalls() { return persistent_; }
  const std::vector<PersistentCall>& PersistentCalls() const { return persistent_; }

 private:
  struct Entry {
    int id;
    Listener fn;
  };

  template <class First>
  static void SetDynamic(CallArgs& callArgs, const First& first) {
    callArgs.dynamicArg = static_cast<const void*>(&first);
    callArgs.dynamicType = &typeid(std::decay_t<First>);
  }

  void InvokePersistent(A... args) {
    CallArgs callArgs;
    if constexpr (sizeof...(A) == 1) SetDynamic(callArgs, args...);
    const auto snapshot = persistent_;
    for (const PersistentCall& call : snapshot) {
      if (!call.target || !call.invoke) continue;
      callArgs.staticArg = &call.arg;
      call.invoke(callArgs);
    }
  }

  std::vector<PersistentCall> persistent_;
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

}  // namespace engine
