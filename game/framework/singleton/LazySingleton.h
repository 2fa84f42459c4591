#pragma once

#include <atomic>
#include <mutex>
#include <type_traits>

#include "game/framework/singleton/SingletonRegistry.h"

// Lets the singleton bases construct and destroy a class whose constructors are private. Every class
// built on `Singleton` or `TSingleton` names it and declares only private constructors:
//
//   class ItemManager : public Singleton<ItemManager> {
//     SKY_SINGLETON(ItemManager)
//    private:
//     ItemManager() = default;
//   };
#define SKY_SINGLETON(Type) friend class ::SingletonAccess;

class SingletonAccess {
  template <class T>
  friend class LazySingleton;

  template <class T>
  static T* Create() {
    return new T();
  }
  template <class T>
  static void Destroy(T* instance) {
    delete instance;
  }
};

// A plain object created on first use under a per-class lock. A constructor that throws leaves no
// instance, so the next access tries again. Only the reset registry ever drops the instance.
template <class T>
class LazySingleton {
 public:
  LazySingleton(const LazySingleton&) = delete;
  LazySingleton& operator=(const LazySingleton&) = delete;

  static T& Instance() {
    static_assert(!std::is_default_constructible_v<T> && !std::is_copy_constructible_v<T>,
                  "has at least one accesible ctor making it impossible to enforce singleton behaviour");
    if (T* existing = _instance.load(std::memory_order_acquire)) return *existing;
    std::lock_guard lock(initLock);
    if (T* existing = _instance.load(std::memory_order_relaxed)) return *existing;
    T* created = SingletonAccess::Create<T>();
    _instance.store(created, std::memory_order_release);
    SingletonRegistry::Add(&ResetInstance);
    return *created;
  }

  static bool HasInstance() { return _instance.load(std::memory_order_acquire) != nullptr; }

 protected:
  LazySingleton() = default;
  ~LazySingleton() = default;

 private:
  static void ResetInstance() {
    T* dropped = nullptr;
    {
      std::lock_guard lock(initLock);
      dropped = _instance.exchange(nullptr, std::memory_order_acq_rel);
    }
    SingletonAccess::Destroy(dropped);
  }

  static inline std::atomic<T*> _instance{nullptr};
  static inline std::mutex initLock;
};
