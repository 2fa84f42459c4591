#pragma once

#include <memory>
#include <string>

#include "engine/core/Json.h"

namespace engine {

// How a graphic is drawn. The engine knows two materials: the default one and "Grey", which draws
// the picture in shades of grey (locked buttons). View files name them: "material": "Grey".
struct Material {
  std::string name;
  bool grey = false;

  static std::shared_ptr<const Material> Grey();
};

using MaterialRef = std::shared_ptr<const Material>;

void to_json(Json& j, const MaterialRef& material);
void from_json(const Json& j, MaterialRef& material);

}  // namespace engine
