#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

// Loads the game's resources by their paths under the resource root ("Prefabs/Dialogs/ShopDlg",
// "JSON/BattleshipData"). Each kind has its own `Load` specialisation:
//   Load<engine::Json>   a view template (parsed once and cached by the scene)
//   Load<std::string>    a text asset (".json", ".csv" or ".txt"), without a leading UTF-8 byte-order mark
// A missing or refused resource answers null after one log line.
class ResourceManage {
 public:
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view path);

  // `folder` + `name`, where `name` comes from table text (a picture or clip name). A name that is
  // empty, absolute, or contains ".." or a backslash is refused with an error line: table data must
  // never reach outside its folder.
  static std::optional<std::string> TablePath(std::string_view folder, std::string_view name);
};

template <>
std::shared_ptr<const engine::Json> ResourceManage::Load<engine::Json>(std::string_view path);
template <>
std::shared_ptr<const std::string> ResourceManage::Load<std::string>(std::string_view path);
