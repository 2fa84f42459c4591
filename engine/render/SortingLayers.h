#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers, drawn in list order (later on top). Canvases and world renderers name a
// layer; within a layer the sorting order decides, then the hierarchy.
class SortingLayers {
 public:
  // The game's layers, bottom to top.
  static const std::vector<std::string>& Names();
  static void Define(std::vector<std::string> names);
  // The layer's place; an unknown name logs once and sorts as "Default".
  static int Index(std::string_view name);
};

}  // namespace engine
