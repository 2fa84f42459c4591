#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/JavaBackend.h"

namespace engine {

// A Java backend for tests that writes down every call: its thread, kind, class, method, argument
// types and values (secrets redacted), and result. Calls pass on to an inner backend (the simulated
// host) when one is given; without one, or for a call given a scripted answer, they answer that
// answer or a default (false, 0, "", null). Each call is also logged as one info line.
class RecordingJavaBackend : public JavaBackend {
 public:
  struct Record {
    std::string thread;
    std::string kind;    // "static", "call", "new", "field", "proxy", "callback", "ui"
    std::string target;  // class name, or the proxy's interface for callbacks
    std::string method;
    std::vector<std::string> argTypes;
    std::vector<std::string> args;  // redacted text of each argument
    std::string result;             // redacted text of the result, or of the error
    // "kind target.method(type value, ...) -> result", as logged.
    std::string Line() const;
  };

  explicit RecordingJavaBackend(std::shared_ptr<JavaBackend> inner = nullptr);

  // Answers `value` to every call of `cls.method` instead of passing it on.
  void Answer(const std::string& cls, const std::string& method, JavaValue value);
  std::vector<Record> Records() const;
  // The records of one method (any class when `cls` is empty).
  std::vector<Record> Calls(const std::string& method, const std::string& cls = {}) const;
  // Every record's line joined with newlines.
  std::string Text() const;
  void Clear();

  JavaValue CallStatic(const std::string& cls, const std::string& method, std::optional<JavaType> returns,
                       const JavaList& args) override;
  JavaValue Call(const JavaObject& object, const std::string& method, std::optional<JavaType> returns,
                 const JavaList& args) override;
  JavaObject New(const std::string& cls, const JavaList& args) override;
  JavaValue GetStaticField(const std::string& cls, const std::string& field) override;
  JavaProxy CreateProxy(const std::string& interfaceName, JavaProxy::Handler handler) override;
  JavaObject CurrentActivity() override;
  void RunOnUiThread(std::function<void()> work) override;

 private:
  template <class F>
  JavaValue Recorded(const char* kind, const std::string& target, const std::string& method, const JavaList& args,
                     F&& run);
  std::optional<JavaValue> Scripted(const std::string& cls, const std::string& method) const;
  static JavaValue Default(std::optional<JavaType> returns);

  std::shared_ptr<JavaBackend> inner_;
  mutable std::mutex mutex_;
  std::vector<Record> records_;
  std::map<std::pair<std::string, std::string>, JavaValue> answers_;
  uint64_t nextId_ = 1;
  JavaObject activity_;
};

}  // namespace engine
