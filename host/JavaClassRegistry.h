#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "host/HostClass.h"

namespace host {

// The Java classes of the simulated host, by their Java names ("com.Quorrin.util.ToastUtils").
// Classes are defined while the host is set up, before calls arrive; lookups are thread-safe.
class JavaClassRegistry {
 public:
  // Defines a class (replacing an earlier one of that name) and answers it for its members.
  HostClass& Define(const std::string& name, std::vector<std::string> supertypes = {});
  const HostClass* Find(const std::string& name) const;
  // Whether an object of class `cls` may stand where `target` is expected: the same class, or one of
  // its declared supertypes (followed through the classes this registry knows).
  bool IsA(const std::string& cls, const std::string& target) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::unique_ptr<HostClass>, std::less<>> classes_;
};

}  // namespace host
