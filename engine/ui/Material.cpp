/*
 * Maps materials to and from JSON by name; the default material is a null reference, and unknown
 * names throw.
 */
#include "engine/ui/Material.h"

namespace engine {

std::shared_ptr<const Material> Material::Grey() {
  // One shared instance for all users, created on first use.
  static const auto grey = std::make_shared<const Material>(Material{"Grey", true});
  return grey;
}

void to_json(Json& j, const MaterialRef& material) { j = material ? Json(material->name) : Json(nullptr); }

void from_json(const Json& j, MaterialRef& material) {
  if (j.is_null()) {
    material = nullptr;
    return;
  }
  const std::string name = j.get<std::string>();
  if (name.empty() || name == "Default") {
    material = nullptr;
  } else if (name == "Grey" || name == "UI/Grey") {
    material = Material::Grey();
  } else {
    throw std::runtime_error("unknown material \"" + name + "\" (known: Default, Grey)");
  }
}

}  // namespace engine
