#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

namespace engine {

// The one list of a component's file settings. A component's `Bind` names each setting, reference,
// event and file-callable method once; the same list is read when a file loads, written when an object
// is cloned, and searched when a file binds a method by name.
//
//   void ShopDlg::Bind(Fields& f) {
//     f.Value("title", title);             // plain values: numbers, text, vectors, colours, lists
//     f.Ref("closeButton", closeButton);   // an object path in the file, or null
//     f.Event("onOpen", onOpen);           // calls bound in the file
//     f.Method("OnClickClose", &ShopDlg::OnClickClose);
//   }
class Fields {
 public:
  enum class Mode { Read, Write, FindMethod };

  virtual ~Fields() = default;
  Mode GetMode() const { return mode_; }
  bool IsReading() const { return mode_ == Mode::Read; }
  // The component whose `Bind` is running.
  Component* Current() const { return current_; }
  void SetCurrent(Component* component) { current_ = component; }

  // A plain value (anything with a JSON conversion). A missing key leaves the value as it is.
  template <class T>
  void Value(std::string_view key, T& value) {
    if (mode_ == Mode::Read) {
      if (const Json* j = Find(key)) {
        try {
          value = j->get<T>();
        } catch (const std::exception& e) {
          Error(std::string(key), e.what());
        }
      }
    } else if (mode_ == Mode::Write) {
      Put(key, Json(value));
    }
  }

  // A reference to an object (T = SceneObject) or to a component of type T on the named object.
  template <class T>
  void Ref(std::string_view key, engine::Ref<T>& ref) {
    if (mode_ == Mode::Read) {
      if (const Json* j = Find(key); j && !j->is_null()) {
        DeferRef(*j, std::string(key), [&ref](Object* target) { return Assign(ref, target); });
      }
    } else if (mode_ == Mode::Write) {
      Put(key, WriteRef(ref.Get()));
    }
  }

  template <class T>
  void Refs(std::string_view key, std::vector<engine::Ref<T>>& refs) {
    if (mode_ == Mode::Read) {
      const Json* j = Find(key);
      if (!j) return;
      if (!j->is_array()) {
        Error(std::string(key), "expected an array of object paths");
        return;
      }
      refs.assign(j->size(), engine::Ref<T>());
      for (size_t i = 0; i < j->size(); ++i) {
        if ((*j)[i].is_null()) continue;
        DeferRef((*j)[i], std::string(key), [&refs, i](Object* target) { return Assign(refs[i], target); });
      }
    } else if (mode_ == Mode::Write) {
      Json arr = Json::array();
      for (const auto& r : refs) arr.push_back(WriteRef(r.Get()));
      Put(key, std::move(arr));
    }
  }

  // Calls bound in the file: [{"target": "path", "component": "Type", "method": "Name", "arg": 1}].
  template <class... A>
  void Event(std::string_view key, Signal<A...>& signal) {
    if (mode_ == Mode::Read) {
      if (const Json* j = Find(key)) DeferCalls(*j, std::string(key), signal.PersistentCalls());
    } else if (mode_ == Mode::Write) {
      if (!signal.PersistentCalls().empty()) Put(key, WriteCalls(signal.PersistentCalls()));
    }
  }

  // A method that files may bind by name. It takes no argument, or one argument: a static value from
  // the file ("arg") or the event's own value (a pointer event, a toggle's state).
  template <class C, class R, class... P>
  void Method(std::string_view name, R (C::*fn)(P...)) {
    static_assert(sizeof...(P) <= 1, "bindable methods take at most one argument");
    if (mode_ != Mode::FindMethod || name != wantedMethod_) return;
    C* self = dynamic_cast<C*>(current_);
    if (!self) return;
    found_ = [self, fn](const CallArgs& args) {
      if constexpr (sizeof...(P) == 0) {
        (self->*fn)();
      } else {
        CallWithArg<C, R, P...>(self, fn, args);
      }
    };
  }

  // Used by the loader to find a method on a component (Mode::FindMethod).
  std::function<void(const CallArgs&)> TakeFound() { return std::move(found_); }

 protected:
  explicit Fields(Mode mode) : mode_(mode) {}
  void SetWantedMethod(std::string name) { wantedMethod_ = std::move(name); }

  // Read mode.
  virtual const Json* Find(std::string_view key) const {
    (void)key;
    return nullptr;
  }
  virtual void DeferRef(const Json& value, std::string key, std::function<bool(Object*)> assign) {
    (void)value, (void)key, (void)assign;
  }
  virtual void DeferCalls(const Json& value, std::string key, std::vector<PersistentCall>& calls) {
    (void)value, (void)key, (void)calls;
  }
  virtual void Error(std::string key, std::string message) { (void)key, (void)message; }
  // Write mode.
  virtual void Put(std::string_view key, Json value) { (void)key, (void)value; }
  virtual Json WriteRef(const Object* target) {
    (void)target;
    return nullptr;
  }
  virtual Json WriteCalls(const std::vector<PersistentCall>& calls) {
    (void)calls;
    return nullptr;
  }

 private:
  template <class T>
  static bool Assign(engine::Ref<T>& ref, Object* target) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      auto* object = dynamic_cast<SceneObject*>(target);
      if (!object) return false;
      ref = object;
    } else {
      T* found = nullptr;
      if (auto* object = dynamic_cast<SceneObject*>(target)) {
        found = object->GetComponent<T>();
      } else {
        found = dynamic_cast<T*>(target);
      }
      if (!found) return false;
      ref = found;
    }
    return true;
  }

  template <class P>
  static bool FromStatic(const ArgValue& arg, P& out) {
    using D = std::decay_t<P>;
    if (std::holds_alternative<std::monostate>(arg)) return false;
    if constexpr (std::is_same_v<D, std::string>) {
      if (auto* s = std::get_if<std::string>(&arg))
        out = *s;
      else if (auto* i = std::get_if<int>(&arg))
        out = std::to_string(*i);
      else if (auto* f = std::get_if<float>(&arg))
        out = fmt::format("{:.7g}", *f);
      else if (auto* b = std::get_if<bool>(&arg))
        out = *b ? "true" : "false";
      return true;
    } else if constexpr (std::is_arithmetic_v<D>) {
      if (auto* i = std::get_if<int>(&arg))
        out = static_cast<D>(*i);
      else if (auto* f = std::get_if<float>(&arg))
        out = static_cast<D>(*f);
      else if (auto* b = std::get_if<bool>(&arg))
        out = static_cast<D>(*b);
      else
        return false;
      return true;
    } else {
      return false;
    }
  }

  template <class C, class R, class P>
  static void CallWithArg(C* self, R (C::*fn)(P), const CallArgs& args) {
    using D = std::decay_t<P>;
    if constexpr (std::is_default_constructible_v<D>) {
      D value{};
      if (args.staticArg && FromStatic<D>(*args.staticArg, value)) {
        (self->*fn)(value);
        return;
      }
    }
    if (args.dynamicArg && args.dynamicType && *args.dynamicType == typeid(D)) {
      (self->*fn)(*static_cast<const D*>(args.dynamicArg));
      return;
    }
    Log::Errorf("bound method on '{}' needs an argument the call does not give", self->Name());
  }

  Mode mode_;
  Component* current_ = nullptr;
  std::string wantedMethod_;
  std::function<void(const CallArgs&)> found_;
};

}  // namespace engine
