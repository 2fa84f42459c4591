#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Thrown by the Java bridge: no such class, no method with these argument types, a failed call.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The Java-side kind of a value, as the bridge matches methods by it.
enum class JavaType { Null, Int, Long, Boolean, Float, Double, String, Map, List, Object, Proxy };

class JavaValue;
// A java.util.HashMap, built in insertion order (the order is not promised on the Java side).
using JavaMap = std::vector<std::pair<std::string, JavaValue>>;
// A java.util.ArrayList.
using JavaList = std::vector<JavaValue>;

// What a backend attaches to a Java object: its class and identity, plus the backend's own state.
struct JavaObjectHandle {
  JavaObjectHandle(std::string cls, uint64_t objectId) : className(std::move(cls)), id(objectId) {}
  virtual ~JavaObjectHandle() = default;
  const std::string className;
  const uint64_t id;
};

// A reference to a Java object (an SDK manager, a helper, the current activity). Null by default.
// Instance calls go through `JavaBridge::Call(object, ...)`.
class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(std::shared_ptr<JavaObjectHandle> handle) : handle_(std::move(handle)) {}

  bool IsNull() const { return !handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  const std::string& ClassName() const;
  uint64_t Id() const { return handle_ ? handle_->id : 0; }
  const std::shared_ptr<JavaObjectHandle>& Handle() const { return handle_; }
  bool operator==(const JavaObject& o) const { return handle_ == o.handle_; }

 private:
  std::shared_ptr<JavaObjectHandle> handle_;
};

// A Java object that implements a Java callback interface by forwarding every call of one of its
// methods (name and arguments) to a C++ handler. The Java side calls it on threads of its own.
class JavaProxy {
 public:
  using Handler = std::function<JavaValue(const std::string& method, const JavaList& args)>;

  JavaProxy() = default;
  JavaProxy(std::string interfaceName, uint64_t id, Handler handler);

  bool IsNull() const { return !state_; }
  const std::string& Interface() const;
  uint64_t Id() const { return state_ ? state_->id : 0; }
  // Called by the Java side: runs the handler on the calling thread and answers its result.
  JavaValue Invoke(const std::string& method, const JavaList& args) const;
  bool operator==(const JavaProxy& o) const { return state_ == o.state_; }

 private:
  struct State {
    std::string interfaceName;
    uint64_t id;
    Handler handler;
  };
  std::shared_ptr<const State> state_;
};

// Marks a string argument as secret (a token, an auth code, a name, an identity number): it is passed
// on unchanged, and every record or log of the call shows it redacted.
struct JavaSecret {
  std::string value;
};

// One argument or result of a Java call.
class JavaValue {
 public:
  JavaValue() = default;  // Java null (or no result)
  JavaValue(std::nullptr_t) {}
  JavaValue(int v) : v_(static_cast<int32_t>(v)) {}
  JavaValue(long v) : v_(static_cast<int64_t>(v)) {}
  JavaValue(long long v) : v_(static_cast<int64_t>(v)) {}
  JavaValue(bool v) : v_(v) {}
  JavaValue(float v) : v_(v) {}
  JavaValue(double v) : v_(v) {}
  JavaValue(std::string v) : v_(std::move(v)) {}
  JavaValue(const char* v) : v_(std::string(v)) {}
  JavaValue(std::string_view v) : v_(std::string(v)) {}
  JavaValue(JavaSecret v) : v_(std::move(v.value)), secret_(true) {}
  JavaValue(JavaMap v) : v_(std::move(v)) {}
  JavaValue(JavaList v) : v_(std::move(v)) {}
  JavaValue(JavaObject v);
  JavaValue(JavaProxy v);

  JavaType Type() const { return static_cast<JavaType>(v_.index()); }
  bool IsNull() const { return Type() == JavaType::Null; }
  bool IsSecret() const { return secret_; }
  // The Java name of the value's type: "int", "java.lang.String", an object's class, a proxy's interface.
  std::string TypeName() const;

  // The value as a C++ type; a value of another kind throws `JavaError`. Null reads as an empty
  // string, map or list, or a null object.
  int32_t AsInt() const;
  int64_t AsLong() const;
  bool AsBool() const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsString() const;
  JavaMap AsMap() const;
  JavaList AsList() const;
  JavaObject AsObject() const;
  JavaProxy AsProxy() const;

 private:
  using Storage = std::variant<std::monostate, int32_t, int64_t, bool, float, double, std::string, JavaMap, JavaList,
                               JavaObject, JavaProxy>;
  Storage v_;
  bool secret_ = false;
};

// The Java name of a kind ("int", "boolean", "java.lang.String", "java.util.HashMap").
const char* JavaTypeName(JavaType type);

}  // namespace engine
