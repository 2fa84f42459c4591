/*
 * Loads templates through the scene and text through the engine's resources, and builds paths from
 * table names after checking them.
 */
#include "game/framework/resource/ResourceManage.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

template <>
std::shared_ptr<const engine::Json> ResourceManage::Load<engine::Json>(std::string_view path) {
  return engine::Engine::Current().GetScene().LoadTemplate(path);
}

template <>
std::shared_ptr<const std::string> ResourceManage::Load<std::string>(std::string_view path) {
  auto text = engine::Engine::Current().GetResources().LoadText(path, {".json", ".csv", ".txt"});
  if (!text) return nullptr;
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  // A mark left in place would precede the first real character and reach the parser.
  if (text->starts_with(kBom)) text->erase(0, kBom.size());
  return std::make_shared<const std::string>(std::move(*text));
}

std::optional<std::string> ResourceManage::TablePath(std::string_view folder, std::string_view name) {
  // Only the name is checked; the folder must bring its own trailing slash, as in "Altas/Ships/" +
  // "Ship10001".
  if (!engine::Resources::IsSafePath(name)) {
    engine::Log::Errorf("refused the resource name \"{}\" under \"{}\"", name, folder);
    return std::nullopt;
  }
  std::string path(folder);
  path += name;
  return path;
}
