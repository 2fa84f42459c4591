#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

// Creates components by the type names used in scene and view files. Every component type registers
// itself once, in its own source file:  SKY_REGISTER_COMPONENT(ShopDlgController);
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  static ComponentRegistry& Instance();

  template <class T>
  bool Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    return Register(
        std::move(name), [] { return std::unique_ptr<Component>(new T()); }, std::is_base_of_v<Transform, T>);
  }
  bool Register(std::string name, Factory factory, bool isTransform);

  // nullptr when the name is unknown.
  std::unique_ptr<Component> Create(std::string_view name) const;
  bool Has(std::string_view name) const;
  bool IsTransform(std::string_view name) const;

 private:
  struct Entry {
    Factory factory;
    bool isTransform = false;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

#define SKY_REGISTER_COMPONENT(Type) \
  [[maybe_unused]] static const bool kRegistered_##Type = ::engine::ComponentRegistry::Instance().Register<Type>(#Type)

}  // namespace engine
