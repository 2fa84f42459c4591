/*
 * Answers the engine's Java calls from C++ class definitions and owns the host's threads. A call
 * finds its class in the registry, picks an overload by name, arguments and result, and runs its
 * body on the calling thread; a miss throws a JavaError. Work for the UI or an SDK goes through a
 * HostThread queue instead. One mutex guards the SDK threads, mails, ids and shutdown flag, and it
 * is released before queued work is waited for, because that work may need it.
 */
#include "host/SimulatedHost.h"

#include "engine/core/Log.h"
#include "host/app/JavaBridgeHelper.h"
#include "host/util/JavaEmailUtils.h"
#include "host/util/JavaToastUtils.h"

namespace host {

using engine::JavaError;
using engine::JavaList;
using engine::JavaObject;
using engine::JavaValue;

namespace {

std::string ArgTypes(const JavaList& args) {
  std::string out;
  for (size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + args[i].TypeName();
  return out;
}

std::string ReturnText(std::optional<engine::JavaType> returns) {
  if (!returns) return "";
  return std::string(" returning ") + (*returns == engine::JavaType::Null ? "void" : engine::JavaTypeName(*returns));
}

}  // namespace

SimulatedHost::SimulatedHost(HostConfig config, std::shared_ptr<engine::Clock> clock)
    : config_(std::move(config)),
      clock_(clock ? std::move(clock) : std::make_shared<engine::SystemClock>()),
      ui_(std::make_unique<HostThread>("android-ui")) {
  DefineBuiltins();
  activity_ = JavaObject(std::make_shared<HostObject>(kActivityClass, NextId(), nullptr));
}

// The threads must have ended before the members go, since queued work may still use the mails,
// the toasts or the registry.
SimulatedHost::~SimulatedHost() { Shutdown(); }

void SimulatedHost::DefineBuiltins() {
  Define(kActivityClass, {"android.app.Activity"});
  Define("android.app.Activity", {"android.content.Context"})
      .Method("runOnUiThread", "(Ljava/lang/Runnable;)V", [](HostCall& c) {
        engine::JavaProxy runnable = c.args[0].AsProxy();
        // The proxy is captured by value because the call and its argument list may be gone when
        // the UI thread gets here.
        c.host.RunOnUiThread([runnable] { runnable.Invoke("run", {}); });
        return JavaValue();
      });
  // The getter reads activity_ at each call, as it must: the constructor sets activity_ only after
  // this has run.
  Define(kPlayerClass).StaticField("currentActivity", [this] { return JavaValue(activity_); });
  JavaToastUtils::Define(*this);
  JavaEmailUtils::Define(*this);
  JavaBridgeHelper::Define(*this);
}

uint64_t SimulatedHost::NextId() {
  std::lock_guard lock(mutex_);
  return nextId_++;
}

HostThread& SimulatedHost::SdkThread(const std::string& name) {
  std::lock_guard lock(mutex_);
  auto& slot = sdkThreads_[name];
  if (!slot) {
    slot = std::make_unique<HostThread>("sdk-" + name);
    // A thread first asked for after Shutdown still exists, so the reference is good, but it drops
    // whatever is posted to it.
    if (shutDown_) slot->Stop();
  }
  return *slot;
}

void SimulatedHost::WaitIdle() {
  // Work on one thread may post to another; settle until a full pass finds everything idle.
  for (int pass = 0; pass < 3; ++pass) {
    // Draining the UI thread first lets one pass settle a UI item that posts to an SDK thread,
    // even one it has just started; an SDK callback that posts back to the UI needs the next pass.
    ui_->WaitIdle();
    std::vector<HostThread*> threads;
    {
      std::lock_guard lock(mutex_);
      for (auto& [name, t] : sdkThreads_) threads.push_back(t.get());
    }
    for (HostThread* t : threads) t->WaitIdle();
  }
}

void SimulatedHost::Shutdown() {
  // The UI thread ends first, so its last items can still post to SDK threads, while anything
  // those post back is dropped.
  ui_->Stop();
  std::vector<HostThread*> threads;
  {
    std::lock_guard lock(mutex_);
    shutDown_ = true;
    for (auto& [name, t] : sdkThreads_) threads.push_back(t.get());
  }
  for (HostThread* t : threads) t->Stop();
}

void SimulatedHost::RecordMail(Mail mail) {
  std::lock_guard lock(mutex_);
  mails_.push_back(std::move(mail));
}

std::vector<SimulatedHost::Mail> SimulatedHost::Mails() const {
  std::lock_guard lock(mutex_);
  return mails_;
}

const HostClass& SimulatedHost::RequireClass(const std::string& cls, const std::string& member,
                                             const JavaList& args) const {
  const HostClass* c = classes_.Find(cls);
  if (!c) throw JavaError("no Java class " + cls + " (calling " + member + "(" + ArgTypes(args) + "))");
  return *c;
}

JavaValue SimulatedHost::CallStatic(const std::string& cls, const std::string& method,
                                    std::optional<engine::JavaType> returns, const JavaList& args) {
  const HostClass& c = RequireClass(cls, method, args);
  const auto* o = c.Find(method, true, args, returns, classes_);
  if (!o) {
    throw JavaError("no static Java method " + cls + "." + method + "(" + ArgTypes(args) + ")" + ReturnText(returns) +
                    "; the class has: " + c.Describe(method));
  }
  HostCall call{*this, JavaObject(), args};
  return o->fn(call);
}

JavaValue SimulatedHost::Call(const JavaObject& object, const std::string& method,
                              std::optional<engine::JavaType> returns, const JavaList& args) {
  if (object.IsNull()) throw JavaError("Java method " + method + "(" + ArgTypes(args) + ") called on null");
  // HostCall::State casts the handle to HostObject unchecked, so foreign handles must be stopped
  // here.
  if (!dynamic_cast<HostObject*>(object.Handle().get())) {
    throw JavaError("Java object " + object.ClassName() + " does not belong to the simulated host");
  }
  // The method may be declared on the object's class or on one of its supertypes.
  std::vector<std::string> pending{object.ClassName()};
  // The object's own class is tried first, then its supertypes, the last declared first.
  // runOnUiThread on the activity misses in kActivityClass, which the builtins give no methods,
  // and is found in android.app.Activity. A supertype that was named but never defined is skipped.
  while (!pending.empty()) {
    const std::string cls = pending.back();
    pending.pop_back();
    const HostClass* c = classes_.Find(cls);
    if (!c) continue;
    if (const auto* o = c->Find(method, false, args, returns, classes_)) {
      HostCall call{*this, object, args};
      return o->fn(call);
    }
    pending.insert(pending.end(), c->Supertypes().begin(), c->Supertypes().end());
  }
  const HostClass& c = RequireClass(object.ClassName(), method, args);
  throw JavaError("no Java method " + object.ClassName() + "." + method + "(" + ArgTypes(args) + ")" +
                  ReturnText(returns) + "; the class has: " + c.Describe(method));
}

JavaObject SimulatedHost::New(const std::string& cls, const JavaList& args) {
  const HostClass& c = RequireClass(cls, "<init>", args);
  const auto* o = c.FindConstructor(args, classes_);
  if (!o) {
    throw JavaError("no Java constructor " + cls + "(" + ArgTypes(args) + "); the class has: " + c.Describe("<init>"));
  }
  HostCall call{*this, JavaObject(), args};
  // The factory sees a null self, as the object is built only afterwards, around the state it
  // returns.
  auto state = o->factory ? o->factory(call) : nullptr;
  return JavaObject(std::make_shared<HostObject>(cls, NextId(), std::move(state)));
}

JavaValue SimulatedHost::GetStaticField(const std::string& cls, const std::string& field) {
  const HostClass& c = RequireClass(cls, field, {});
  if (auto v = c.Field(field)) return *v;
  throw JavaError("no static Java field " + cls + "." + field);
}

engine::JavaProxy SimulatedHost::CreateProxy(const std::string& interfaceName, engine::JavaProxy::Handler handler) {
  return engine::JavaProxy(interfaceName, NextId(), std::move(handler));
}

// Work posted from the UI thread itself is queued too and runs after the current item.
void SimulatedHost::RunOnUiThread(std::function<void()> work) { ui_->Post(std::move(work)); }

}  // namespace host
