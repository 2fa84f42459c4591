#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/platform/JavaBackend.h"

namespace engine {

// Game code's door to the Java side, one typed call per line:
//   bool debug = JavaBridge::CallStatic<bool>("com.Quorrin.util.BridgeHelper", "getDebugMode");
//   JavaObject toast = JavaBridge::New("com.Quorrin.util.ToastUtils");
//   JavaBridge::Call(toast, "toast", JavaBridge::CurrentActivity(), msg);
// C++ arguments map to Java kinds: int → int, int64_t → long, bool → boolean, float, double,
// strings → java.lang.String, JavaMap → java.util.HashMap, JavaList → java.util.ArrayList, JavaObject,
// JavaProxy; wrap secrets in JavaSecret. The result type R (void, bool, int32_t, int64_t, float,
// double, std::string, JavaMap, JavaList, JavaObject, or JavaValue for any) is part of the lookup, as
// in a JNI signature. Failures throw `JavaError`. Thread-safe.
class JavaBridge {
 public:
  // Installs the process's backend (nullptr removes it); calls without one throw.
  static void SetBackend(std::shared_ptr<JavaBackend> backend);
  static std::shared_ptr<JavaBackend> Backend();

  template <class R = void, class... A>
  static R CallStatic(const std::string& cls, const std::string& method, A&&... args) {
    return Convert<R>(
        Require()->CallStatic(cls, method, ReturnKind<R>(), JavaList{JavaValue(std::forward<A>(args))...}));
  }
  template <class R = void, class... A>
  static R Call(const JavaObject& object, const std::string& method, A&&... args) {
    return Convert<R>(Require()->Call(object, method, ReturnKind<R>(), JavaList{JavaValue(std::forward<A>(args))...}));
  }
  template <class... A>
  static JavaObject New(const std::string& cls, A&&... args) {
    return Require()->New(cls, JavaList{JavaValue(std::forward<A>(args))...});
  }
  template <class R>
  static R GetStatic(const std::string& cls, const std::string& field) {
    return Convert<R>(Require()->GetStaticField(cls, field));
  }

  // A proxy whose handler runs on the Java thread that calls it, and may answer a value.
  static JavaProxy Proxy(const std::string& interfaceName, JavaProxy::Handler handler);
  // A proxy whose calls are handed to the engine's main-thread queue: the handler runs there, in a
  // later frame, with the method name and arguments. Use it for anything that touches the game.
  static JavaProxy MainThreadProxy(const std::string& interfaceName,
                                   std::function<void(const std::string& method, const JavaList& args)> handler);
  static JavaObject CurrentActivity();
  static void RunOnUiThread(std::function<void()> work);

 private:
  static std::shared_ptr<JavaBackend> Require();

  template <class R>
  static std::optional<JavaType> ReturnKind() {
    using T = std::remove_cvref_t<R>;
    if constexpr (std::is_void_v<T>)
      return JavaType::Null;
    else if constexpr (std::is_same_v<T, bool>)
      return JavaType::Boolean;
    else if constexpr (std::is_same_v<T, int32_t>)
      return JavaType::Int;
    else if constexpr (std::is_same_v<T, int64_t>)
      return JavaType::Long;
    else if constexpr (std::is_same_v<T, float>)
      return JavaType::Float;
    else if constexpr (std::is_same_v<T, double>)
      return JavaType::Double;
    else if constexpr (std::is_same_v<T, std::string>)
      return JavaType::String;
    else if constexpr (std::is_same_v<T, JavaMap>)
      return JavaType::Map;
    else if constexpr (std::is_same_v<T, JavaList>)
      return JavaType::List;
    else if constexpr (std::is_same_v<T, JavaObject>)
      return JavaType::Object;
    else if constexpr (std::is_same_v<T, JavaValue>)
      return std::nullopt;
    else
      static_assert(sizeof(T) == 0, "not a Java result type");
  }

  template <class R>
  static R Convert(const JavaValue& v) {
    using T = std::remove_cvref_t<R>;
    if constexpr (std::is_void_v<T>)
      return;
    else if constexpr (std::is_same_v<T, bool>)
      return v.AsBool();
    else if constexpr (std::is_same_v<T, int32_t>)
      return v.AsInt();
    else if constexpr (std::is_same_v<T, int64_t>)
      return v.AsLong();
    else if constexpr (std::is_same_v<T, float>)
      return v.AsFloat();
    else if constexpr (std::is_same_v<T, double>)
      return v.AsDouble();
    else if constexpr (std::is_same_v<T, std::string>)
      return v.AsString();
    else if constexpr (std::is_same_v<T, JavaMap>)
      return v.AsMap();
    else if constexpr (std::is_same_v<T, JavaList>)
      return v.AsList();
    else if constexpr (std::is_same_v<T, JavaObject>)
      return v.AsObject();
    else
      return v;
  }
};

}  // namespace engine
