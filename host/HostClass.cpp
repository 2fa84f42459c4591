/*
 * Turns JNI signatures into typed overload records and picks the one that fits a call. Each
 * constructor or method declaration goes through Parse, so a malformed signature throws while the
 * class is being set up, not when it is called. Lookups then test every argument against the
 * parsed parameters with Accepts, which asks the registry about supertypes. Nothing here locks, so
 * declarations must be finished before other threads look members up.
 */
#include "host/HostClass.h"

#include <algorithm>

#include "host/JavaClassRegistry.h"

namespace host {

using engine::JavaType;
using engine::JavaValue;

HostClass::HostClass(std::string name, std::vector<std::string> supertypes)
    : name_(std::move(name)), supertypes_(std::move(supertypes)) {}

std::string HostClass::Param::Text() const {
  if (kind == JavaType::Null) return "void";
  if (kind == JavaType::Object) return className;
  return engine::JavaTypeName(kind);
}

std::string HostClass::Overload::Text() const {
  std::string out = (isStatic ? "static " : "") + result.Text() + " " + name + "(";
  for (size_t i = 0; i < params.size(); ++i) out += (i ? ", " : "") + params[i].Text();
  return out + ")";
}

// A JNI method descriptor: "(ILjava/lang/String;)Z".
HostClass::Overload HostClass::Parse(const std::string& name, const std::string& signature) {
  Overload o;
  o.name = name;
  size_t i = 0;
  auto bad = [&] { return std::invalid_argument("bad JNI signature " + signature + " for " + name); };
  auto next = [&]() -> Param {
    if (i >= signature.size()) throw bad();
    char c = signature[i++];
    switch (c) {
      case 'V':
        return {JavaType::Null, {}};
      case 'I':
        return {JavaType::Int, {}};
      case 'J':
        return {JavaType::Long, {}};
      case 'Z':
        return {JavaType::Boolean, {}};
      case 'F':
        return {JavaType::Float, {}};
      case 'D':
        return {JavaType::Double, {}};
      case 'L': {
        size_t end = signature.find(';', i);
        if (end == std::string::npos) throw bad();
        std::string cls = signature.substr(i, end - i);
        i = end + 1;
        std::replace(cls.begin(), cls.end(), '/', '.');
        // These classes get kinds of their own, so Accepts can compare them with the value's type
        // directly; a HashMap parameter and a Map one become the same.
        if (cls == "java.lang.String") return {JavaType::String, {}};
        if (cls == "java.util.HashMap" || cls == "java.util.Map") return {JavaType::Map, {}};
        if (cls == "java.util.ArrayList" || cls == "java.util.List") return {JavaType::List, {}};
        return {JavaType::Object, cls};
      }
      default:
        throw bad();
    }
  };
  if (signature.empty() || signature[i++] != '(') throw bad();
  while (i < signature.size() && signature[i] != ')') {
    Param p = next();
    // V is read as Null, which only a result may have.
    if (p.kind == JavaType::Null) throw bad();
    o.params.push_back(p);
  }
  // The loop also ends when the text runs out before a closing parenthesis.
  if (i >= signature.size()) throw bad();
  ++i;
  o.result = next();
  if (i != signature.size()) throw bad();
  return o;
}

HostClass& HostClass::Constructor(const std::string& signature, Factory factory) {
  Overload o = Parse("<init>", signature);
  o.factory = std::move(factory);
  constructors_.push_back(std::move(o));
  return *this;
}

HostClass& HostClass::Method(const std::string& name, const std::string& signature, HostClass::Body fn) {
  Overload o = Parse(name, signature);
  o.fn = std::move(fn);
  overloads_.push_back(std::move(o));
  return *this;
}

HostClass& HostClass::StaticMethod(const std::string& name, const std::string& signature, HostClass::Body fn) {
  Overload o = Parse(name, signature);
  o.fn = std::move(fn);
  o.isStatic = true;
  overloads_.push_back(std::move(o));
  return *this;
}

// The getter is kept rather than a value, so each read sees the current one. Of two fields with
// one name the first declared answers.
HostClass& HostClass::StaticField(const std::string& name, std::function<JavaValue()> getter) {
  fields_.emplace_back(name, std::move(getter));
  return *this;
}

bool HostClass::Accepts(const Param& p, const JavaValue& v, const JavaClassRegistry& registry) {
  const JavaType t = v.Type();
  switch (p.kind) {
    case JavaType::String:
    case JavaType::Map:
    case JavaType::List:
      return t == p.kind || t == JavaType::Null;
    case JavaType::Object:
      // A java.lang.Object parameter takes any value, primitives included.
      if (t == JavaType::Null || p.className == "java.lang.Object") return true;
      if (t == JavaType::Object) return registry.IsA(v.AsObject().ClassName(), p.className);
      if (t == JavaType::Proxy) return v.AsProxy().Interface() == p.className;
      return false;
    default:
      // Primitives need the exact type: an Int does not widen to a Long parameter, and null is
      // refused.
      return t == p.kind;
  }
}

// The first fit in declaration order wins, so of two overloads that both accept null the earlier
// is chosen. An absent `returns` leaves the result unchecked, while Null asks for void. The
// pointer leads into overloads_, and declaring another method can invalidate it.
const HostClass::Overload* HostClass::Find(const std::string& name, bool isStatic, const engine::JavaList& args,
                                           std::optional<JavaType> returns, const JavaClassRegistry& registry) const {
  for (const auto& o : overloads_) {
    if (o.name != name || o.isStatic != isStatic || o.params.size() != args.size()) continue;
    if (returns && *returns != o.result.kind) continue;
    bool ok = true;
    for (size_t i = 0; ok && i < args.size(); ++i) ok = Accepts(o.params[i], args[i], registry);
    if (ok) return &o;
  }
  return nullptr;
}

const HostClass::Overload* HostClass::FindConstructor(const engine::JavaList& args,
                                                      const JavaClassRegistry& registry) const {
  for (const auto& o : constructors_) {
    if (o.params.size() != args.size()) continue;
    bool ok = true;
    for (size_t i = 0; ok && i < args.size(); ++i) ok = Accepts(o.params[i], args[i], registry);
    if (ok) return &o;
  }
  return nullptr;
}

std::string HostClass::Describe(const std::string& name) const {
  std::string out;
  for (const auto& o : name == "<init>" ? constructors_ : overloads_) {
    if (o.name != name) continue;
    out += (out.empty() ? "" : ", ") + o.Text();
  }
  return out.empty() ? "no method of that name" : out;
}

std::optional<JavaValue> HostClass::Field(const std::string& name) const {
  for (const auto& [n, getter] : fields_) {
    if (n == name) return getter();
  }
  return std::nullopt;
}

}  // namespace host
