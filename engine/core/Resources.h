#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's resources by the game's own paths ("JSON/ShipData", "Prefabs/Dialogs/ShopDlg",
// "Sound/click"), resolved under one root folder. A path with "..", a leading slash or a drive letter
// is refused. A refused or missing resource answers nullopt and logs one line.
class Resources {
 public:
  explicit Resources(std::filesystem::path root = DefaultRoot());

  // The folder named by SKYHULL_RESOURCES, else the resources/ folder of the source tree.
  static std::filesystem::path DefaultRoot();
  static bool IsSafePath(std::string_view path);

  const std::filesystem::path& Root() const { return root_; }
  // The file for `path`; when `path` has no extension, each of `extensions` is tried in turn.
  std::optional<std::filesystem::path> Resolve(std::string_view path,
                                               std::initializer_list<std::string_view> extensions = {},
                                               bool logMissing = true) const;
  std::optional<std::string> LoadText(std::string_view path,
                                      std::initializer_list<std::string_view> extensions = {".json"}) const;
  std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path,
                                                std::initializer_list<std::string_view> extensions = {}) const;
  bool Exists(std::string_view path, std::initializer_list<std::string_view> extensions = {}) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
