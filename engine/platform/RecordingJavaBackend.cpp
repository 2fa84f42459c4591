#include "engine/platform/RecordingJavaBackend.h"

#include "engine/core/Log.h"
#include "engine/platform/SecretFilter.h"
#include "engine/platform/ThreadName.h"

namespace engine {

std::string RecordingJavaBackend::Record::Line() const {
  std::string out = "[" + thread + "] " + kind + " " + target + (method.empty() ? "" : "." + method) + "(";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i > 0) out += ", ";
    out += argTypes[i] + " " + args[i];
  }
  out += ")";
  if (!result.empty()) out += " -> " + result;
  return out;
}

RecordingJavaBackend::RecordingJavaBackend(std::shared_ptr<JavaBackend> inner) : inner_(std::move(inner)) {}

void RecordingJavaBackend::Answer(const std::string& cls, const std::string& method, JavaValue value) {
  std::lock_guard lock(mutex_);
  answers_.insert_or_assign({cls, method}, std::move(value));
}

std::vector<RecordingJavaBackend::Record> RecordingJavaBackend::Records() const {
  std::lock_guard lock(mutex_);
  return records_;
}

std::vector<RecordingJavaBackend::Record> RecordingJavaBackend::Calls(const std::string& method,
                                                                      const std::string& cls) const {
  std::lock_guard lock(mutex_);
  std::vector<Record> out;
  for (const auto& r : records_) {
    if (r.method == method && (cls.empty() || r.target == cls)) out.push_back(r);
  }
  return out;
}

std::string RecordingJavaBackend::Text() const {
  std::string out;
  for (const auto& r : Records()) out += r.Line() + "\n";
  return out;
}

void RecordingJavaBackend::Clear() {
  std::lock_guard lock(mutex_);
  records_.clear();
}

std::optional<JavaValue> RecordingJavaBackend::Scripted(const std::string& cls, const std::string& method) const {
  std::lock_guard lock(mutex_);
  if (auto it = answers_.find({cls, method}); it != answers_.end()) return it->second;
  return std::nullopt;
}

JavaValue RecordingJavaBackend::Default(std::optional<JavaType> returns) {
  switch (returns.value_or(JavaType::Null)) {
    case JavaType::Int:
      return 0;
    case JavaType::Long:
      return int64_t{0};
    case JavaType::Boolean:
      return false;
    case JavaType::Float:
      return 0.0f;
    case JavaType::Double:
      return 0.0;
    case JavaType::String:
      return std::string();
    default:
      return {};
  }
}

template <class F>
JavaValue RecordingJavaBackend::Recorded(const char* kind, const std::string& target, const std::string& method,
                                         const JavaList& args, F&& run) {
  Record r;
  r.thread = ThreadName::Current();
  r.kind = kind;
  r.target = target;
  r.method = method;
  const bool secretMethod = SecretFilter::IsSecretName(method);
  for (const auto& a : args) {
    r.argTypes.push_back(a.TypeName());
    r.args.push_back(SecretFilter::Describe(a, secretMethod));
  }
  JavaValue result;
  try {
    result = run();
  } catch (const std::exception& e) {
    r.result = std::string("threw ") + SecretFilter::Text(e.what());
    Log::Info("java " + r.Line());
    std::lock_guard lock(mutex_);
    records_.push_back(std::move(r));
    throw;
  }
  if (!result.IsNull() || std::string_view(kind) == "new") r.result = SecretFilter::Describe(result, secretMethod);
  Log::Info("java " + r.Line());
  std::lock_guard lock(mutex_);
  records_.push_back(std::move(r));
  return result;
}

JavaValue RecordingJavaBackend::CallStatic(const std::string& cls, const std::string& method,
                                           std::optional<JavaType> returns, const JavaList& args) {
  return Recorded("static", cls, method, args, [&] {
    if (auto answer = Scripted(cls, method)) return *answer;
    return inner_ ? inner_->CallStatic(cls, method, returns, args) : Default(returns);
  });
}

JavaValue RecordingJavaBackend::Call(const JavaObject& object, const std::string& method,
                                     std::optional<JavaType> returns, const JavaList& args) {
  return Recorded("call", object.ClassName(), method, args, [&] {
    if (object.IsNull()) throw JavaError("Java method " + method + " called on a null object");
    if (auto answer = Scripted(object.ClassName(), method)) return *answer;
    return inner_ ? inner_->Call(object, method, returns, args) : Default(returns);
  });
}

JavaObject RecordingJavaBackend::New(const std::string& cls, const JavaList& args) {
  return Recorded("new", cls, "", args,
                  [&] {
                    if (inner_) return JavaValue(inner_->New(cls, args));
                    std::lock_guard lock(mutex_);
                    return JavaValue(JavaObject(std::make_shared<JavaObjectHandle>(cls, nextId_++)));
                  })
      .AsObject();
}

JavaValue RecordingJavaBackend::GetStaticField(const std::string& cls, const std::string& field) {
  return Recorded("field", cls, field, {}, [&] {
    if (auto answer = Scripted(cls, field)) return *answer;
    return inner_ ? inner_->GetStaticField(cls, field) : JavaValue();
  });
}

JavaProxy RecordingJavaBackend::CreateProxy(const std::string& interfaceName, JavaProxy::Handler handler) {
  // Callbacks through the proxy are recorded too, on the Java thread that makes them.
  auto recorded = [this, interfaceName, handler = std::move(handler)](const std::string& method, const JavaList& args) {
    return Recorded("callback", interfaceName, method, args,
                    [&] { return handler ? handler(method, args) : JavaValue(); });
  };
  return Recorded("proxy", interfaceName, "", {},
                  [&] {
                    if (inner_) return JavaValue(inner_->CreateProxy(interfaceName, recorded));
                    std::lock_guard lock(mutex_);
                    return JavaValue(JavaProxy(interfaceName, nextId_++, recorded));
                  })
      .AsProxy();
}

JavaObject RecordingJavaBackend::CurrentActivity() {
  if (inner_) return inner_->CurrentActivity();
  std::lock_guard lock(mutex_);
  if (!activity_) activity_ = JavaObject(std::make_shared<JavaObjectHandle>("android.app.Activity", nextId_++));
  return activity_;
}

void RecordingJavaBackend::RunOnUiThread(std::function<void()> work) {
  Recorded("ui", "android.app.Activity", "runOnUiThread", {}, [] { return JavaValue(); });
  if (inner_) {
    inner_->RunOnUiThread(std::move(work));
  } else if (work) {
    work();  // no UI thread of its own: runs on the caller's
  }
}

}  // namespace engine
