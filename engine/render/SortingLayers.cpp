/*
 * Keeps one list of layer names for the whole process and turns a name into its position there,
 * which is its drawing order.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Background", "Default", "Game", "UI", "Dialog", "Guide", "Top"};
  return layers;
}
std::vector<std::string>& Reported() {
  static std::vector<std::string> reported;
  return reported;
}
}  // namespace

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

void SortingLayers::Define(std::vector<std::string> names) {
  // Index falls back on "Default" by calling itself, so a list without that name would make it
  // recurse without end. If missing, it goes in at the bottom and moves the other layers up by
  // one.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  Layers() = std::move(names);
}

int SortingLayers::Index(std::string_view name) {
  const auto& layers = Layers();
  if (name.empty()) name = "Default";
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i] == name) return static_cast<int>(i);
  }
  auto& reported = Reported();
  if (std::find(reported.begin(), reported.end(), name) == reported.end()) {
    reported.emplace_back(name);
    Log::Warningf("unknown sorting layer \"{}\", drawn as \"Default\"", name);
  }
  return Index("Default");
}

}  // namespace engine
