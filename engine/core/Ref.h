#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Thrown when code dereferences a handle whose object was destroyed (or never set).
class NullRefError : public std::runtime_error {
 public:
  NullRefError() : std::runtime_error("null or destroyed object accessed through a Ref") {}
};

// A handle to an engine object that reads as null once the object is destroyed. Game code keeps
// these instead of raw pointers; asynchronous callbacks check them before touching their target.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}           // NOLINT: reads like a null pointer
  Ref(T* object) : ptr_(object) {  // NOLINT: implicit from a live pointer
    if (object) life_ = static_cast<const Object*>(object)->Life();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}  // NOLINT

  // The object, or nullptr when it was never set or has been destroyed.
  T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  // Asks the processor to bring the handle's life record and the object's first bytes into cache ahead
  // of a loop reaching them. Reads nothing, so it is harmless on a null or dead handle.
  void Prefetch() const {
    __builtin_prefetch(life_.get());
    __builtin_prefetch(ptr_);
  }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  // Two handles are equal when they name the same object (dead handles equal null).
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;

  T* Checked() const {
    T* p = Get();
    if (!p) throw NullRefError();
    return p;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

// Downcasts a handle; null when the object is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace engine
