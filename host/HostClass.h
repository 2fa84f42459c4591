#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/JavaValue.h"

namespace host {

class SimulatedHost;
class JavaClassRegistry;

// An instance of a host class: the Java object's handle with the C++ state its class keeps.
struct HostObject : engine::JavaObjectHandle {
  HostObject(std::string cls, uint64_t id, std::shared_ptr<void> s)
      : JavaObjectHandle(std::move(cls), id), state(std::move(s)) {}
  std::shared_ptr<void> state;
};

// What a host method receives: the host, the object (null for static methods) and the arguments,
// already matched against the method's signature.
struct HostCall {
  SimulatedHost& host;
  engine::JavaObject self;
  const engine::JavaList& args;

  // The instance's state, as its constructor made it.
  template <class T>
  T& State() const {
    return *std::static_pointer_cast<T>(static_cast<HostObject&>(*self.Handle()).state);
  }
};

// A Java class of the simulated host, implemented in C++ and declared with JNI signatures:
//   host.Define("com.Quorrin.util.ToastUtils")
//       .Constructor("()V")
//       .Method("toast", "(Landroid/app/Activity;Ljava/lang/String;)V", [](HostCall& c) { ...; return JavaValue(); });
// Methods are found as JNI finds them: by name and by the exact kinds of the arguments and result
// (an object argument also matches a parameter of one of its class's supertypes or java.lang.Object;
// null matches any reference parameter; a proxy matches a parameter of its interface).
class HostClass {
 public:
  using Body = std::function<engine::JavaValue(HostCall&)>;
  using Factory = std::function<std::shared_ptr<void>(HostCall&)>;

  HostClass(std::string name, std::vector<std::string> supertypes);

  HostClass& Constructor(const std::string& signature, Factory factory = nullptr);
  HostClass& Method(const std::string& name, const std::string& signature, Body fn);
  HostClass& StaticMethod(const std::string& name, const std::string& signature, Body fn);
  HostClass& StaticField(const std::string& name, std::function<engine::JavaValue()> getter);

  const std::string& Name() const { return name_; }
  const std::vector<std::string>& Supertypes() const { return supertypes_; }

  struct Param {
    engine::JavaType kind = engine::JavaType::Null;  // Null as a result: void
    std::string className;                           // for objects and interfaces
    std::string Text() const;
  };
  struct Overload {
    std::string name;
    std::vector<Param> params;
    Param result;
    bool isStatic = false;
    Body fn;
    Factory factory;
    std::string Text() const;  // "boolean getDebugMode()"
  };

  // The overload that takes `args` and gives `returns`; nullptr when none does.
  const Overload* Find(const std::string& name, bool isStatic, const engine::JavaList& args,
                       std::optional<engine::JavaType> returns, const JavaClassRegistry& registry) const;
  const Overload* FindConstructor(const engine::JavaList& args, const JavaClassRegistry& registry) const;
  // "static boolean isGDT(), void toast(android.app.Activity, java.lang.String)": for error messages.
  std::string Describe(const std::string& name) const;
  std::optional<engine::JavaValue> Field(const std::string& name) const;

 private:
  static Overload Parse(const std::string& name, const std::string& signature);
  static bool Accepts(const Param& p, const engine::JavaValue& v, const JavaClassRegistry& registry);

  std::string name_;
  std::vector<std::string> supertypes_;
  std::vector<Overload> overloads_;
  std::vector<Overload> constructors_;
  std::vector<std::pair<std::string, std::function<engine::JavaValue()>>> fields_;
};

}  // namespace host
