#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <typeinfo>

#include "game/framework/events/EventArgs.h"

// One listener of the event bus: an owner and a method. Two handlers are equal when both the owner and
// the method are equal, so a listener removes itself by building the same handler again:
//
//   bus.AddEventListener(ShooterEventDefine::BUY_SHIP, EventHandler::Of(this, &BuyConnon::Refresh));
//   bus.RemoveEventListener(ShooterEventDefine::BUY_SHIP, EventHandler::Of(this, &BuyConnon::Refresh));
template <class TSender>
class TEventHandler {
 public:
  template <class O, class C>
  requires std::derived_from<O, C>
  static TEventHandler Of(O* owner, void (C::*method)(TSender*, const EventArgs*)) {
    C* self = owner;
    return TEventHandler(self, method, [self, method](TSender* s, const EventArgs* a) { (self->*method)(s, a); });
  }
  template <class O, class C>
  requires std::derived_from<O, C>
  static TEventHandler Of(const O* owner, void (C::*method)(TSender*, const EventArgs*) const) {
    const C* self = owner;
    return TEventHandler(self, method, [self, method](TSender* s, const EventArgs* a) { (self->*method)(s, a); });
  }
  // A free or static function; it has no owner.
  static TEventHandler Of(void (*function)(TSender*, const EventArgs*)) {
    return TEventHandler(nullptr, function, function);
  }

  void operator()(TSender* sender, const EventArgs* args) const { call_(sender, args); }

  friend bool operator==(const TEventHandler& a, const TEventHandler& b) {
    return a.owner_ == b.owner_ && *a.methodType_ == *b.methodType_ && a.method_ == b.method_;
  }

 private:
  // Member-function pointers are compared by their bytes, together with their type.
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  template <class M, class F>
  TEventHandler(const void* owner, M method, F&& call)
      : owner_(owner), methodType_(&typeid(M)), call_(std::forward<F>(call)) {
    static_assert(sizeof(M) <= sizeof(MethodBytes));
    std::memcpy(method_.data(), &method, sizeof(M));
  }

  const void* owner_;
  const std::type_info* methodType_;
  MethodBytes method_{};
  std::function<void(TSender*, const EventArgs*)> call_;
};
