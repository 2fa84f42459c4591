#include "engine/platform/JavaValue.h"

namespace engine {

namespace {
const std::string kEmpty;
}  // namespace

const std::string& JavaObject::ClassName() const { return handle_ ? handle_->className : kEmpty; }

JavaProxy::JavaProxy(std::string interfaceName, uint64_t id, Handler handler)
    : state_(std::make_shared<const State>(State{std::move(interfaceName), id, std::move(handler)})) {}

const std::string& JavaProxy::Interface() const { return state_ ? state_->interfaceName : kEmpty; }

JavaValue JavaProxy::Invoke(const std::string& method, const JavaList& args) const {
  if (!state_ || !state_->handler) return {};
  return state_->handler(method, args);
}

JavaValue::JavaValue(JavaObject v) {
  if (!v.IsNull()) v_ = std::move(v);
}

JavaValue::JavaValue(JavaProxy v) {
  if (!v.IsNull()) v_ = std::move(v);
}

const char* JavaTypeName(JavaType type) {
  switch (type) {
    case JavaType::Null:
      return "null";
    case JavaType::Int:
      return "int";
    case JavaType::Long:
      return "long";
    case JavaType::Boolean:
      return "boolean";
    case JavaType::Float:
      return "float";
    case JavaType::Double:
      return "double";
    case JavaType::String:
      return "java.lang.String";
    case JavaType::Map:
      return "java.util.HashMap";
    case JavaType::List:
      return "java.util.ArrayList";
    case JavaType::Object:
      return "java.lang.Object";
    case JavaType::Proxy:
      return "java.lang.reflect.Proxy";
  }
  return "?";
}

std::string JavaValue::TypeName() const {
  if (const auto* o = std::get_if<JavaObject>(&v_)) return o->ClassName();
  if (const auto* p = std::get_if<JavaProxy>(&v_)) return p->Interface();
  return JavaTypeName(Type());
}

namespace {
template <class T>
const T& Expect(const auto& storage, JavaType wanted, const JavaValue& self) {
  if (const auto* v = std::get_if<T>(&storage)) return *v;
  throw JavaError(std::string("Java value of type ") + self.TypeName() + " read as " + JavaTypeName(wanted));
}
}  // namespace

int32_t JavaValue::AsInt() const { return Expect<int32_t>(v_, JavaType::Int, *this); }
int64_t JavaValue::AsLong() const { return Expect<int64_t>(v_, JavaType::Long, *this); }
bool JavaValue::AsBool() const { return Expect<bool>(v_, JavaType::Boolean, *this); }
float JavaValue::AsFloat() const { return Expect<float>(v_, JavaType::Float, *this); }
double JavaValue::AsDouble() const { return Expect<double>(v_, JavaType::Double, *this); }
std::string JavaValue::AsString() const {
  return IsNull() ? std::string() : Expect<std::string>(v_, JavaType::String, *this);
}
JavaMap JavaValue::AsMap() const { return IsNull() ? JavaMap() : Expect<JavaMap>(v_, JavaType::Map, *this); }
JavaList JavaValue::AsList() const { return IsNull() ? JavaList() : Expect<JavaList>(v_, JavaType::List, *this); }
JavaObject JavaValue::AsObject() const {
  return IsNull() ? JavaObject() : Expect<JavaObject>(v_, JavaType::Object, *this);
}
JavaProxy JavaValue::AsProxy() const { return IsNull() ? JavaProxy() : Expect<JavaProxy>(v_, JavaType::Proxy, *this); }

}  // namespace engine
