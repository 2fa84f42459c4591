/*
 * Keeps one definition per Java class name and answers supertype questions from them.
 */
#include "host/JavaClassRegistry.h"

namespace host {

HostClass& JavaClassRegistry::Define(const std::string& name, std::vector<std::string> supertypes) {
  std::lock_guard lock(mutex_);
  auto& slot = classes_[name];
  // The replaced class is destroyed here, so references to it must no longer be in use.
  slot = std::make_unique<HostClass>(name, std::move(supertypes));
  return *slot;
}

const HostClass* JavaClassRegistry::Find(const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

bool JavaClassRegistry::IsA(const std::string& cls, const std::string& target) const {
  if (cls == target) return true;
  // Find takes the mutex at each step and the mutex is not recursive, so IsA must not hold it.
  const HostClass* c = Find(cls);
  if (!c) return false;
  for (const auto& super : c->Supertypes()) {
    if (IsA(super, target)) return true;
  }
  return false;
}

}  // namespace host
