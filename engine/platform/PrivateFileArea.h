#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The app's private file area (Android's internal files folder): a folder under the data directory
// that only the owner may read (folders 0700, files 0600). Paths are relative ("ImageCache/123");
// one with "..", a leading "/" or a drive is refused. Files are replaced atomically.
class PrivateFileArea {
 public:
  // Creates the folder when missing and tightens its rights; `error` says why it could not.
  static std::optional<PrivateFileArea> Open(const std::filesystem::path& root, std::string& error);

  const std::filesystem::path& Root() const { return root_; }
  // The absolute path of `relative`, or nullopt when it is refused.
  std::optional<std::filesystem::path> PathOf(std::string_view relative) const;
  // Creates a folder (and its parents) inside the area.
  bool CreateFolder(std::string_view relative) const;
  bool Exists(std::string_view relative) const;
  std::optional<std::string> Read(std::string_view relative) const;
  // Writes the whole file through a temporary and a rename, so a reader never sees half of it.
  bool Write(std::string_view relative, std::string_view bytes) const;
  // Appends to a file (log files), creating it owner-only.
  bool Append(std::string_view relative, std::string_view bytes) const;
  bool Remove(std::string_view relative) const;

 private:
  explicit PrivateFileArea(std::filesystem::path root) : root_(std::move(root)) {}
  std::filesystem::path root_;
};

}  // namespace engine
