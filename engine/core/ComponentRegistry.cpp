/*
 * Keeps one factory per type name and builds components from it on request. Registration happens
 * while static variables are initialised, before any lookup by file contents.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
  // Built on first use, so registrations from other source files work whatever order their statics
  // run in.
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Register(std::string name, Factory factory, bool isTransform) {
  // A duplicate name leaves the first factory in place and returns false.
  auto [it, inserted] = entries_.try_emplace(std::move(name), Entry{std::move(factory), isTransform});
  if (!inserted) Log::Errorf("component type '{}' registered twice", it->first);
  return inserted;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return nullptr;
  return it->second.factory();
}

bool ComponentRegistry::Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }

bool ComponentRegistry::IsTransform(std::string_view name) const {
  auto it = entries_.find(name);
  return it != entries_.end() && it->second.isTransform;
}

SKY_REGISTER_COMPONENT(Transform);

}  // namespace engine
