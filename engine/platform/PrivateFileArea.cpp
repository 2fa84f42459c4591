#include "engine/platform/PrivateFileArea.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Crypto.h"

namespace engine {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool MakeFolders(const std::filesystem::path& root, const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::path at = root;
  for (const auto& part : dir.lexically_relative(root)) {
    if (part == ".") continue;
    at /= part;
    if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(at, ec))) return false;
  }
  return true;
}

}  // namespace

std::optional<PrivateFileArea> PrivateFileArea::Open(const std::filesystem::path& root, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(root, ec);
  if (ec || !std::filesystem::is_directory(root) || ::chmod(root.c_str(), 0700) != 0) {
    error = "cannot use " + root.string() + " for the app's files";
    return std::nullopt;
  }
  return PrivateFileArea(std::filesystem::absolute(root));
}

std::optional<std::filesystem::path> PrivateFileArea::PathOf(std::string_view relative) const {
  if (relative.empty() || !Resources::IsSafePath(relative)) return std::nullopt;
  return root_ / std::filesystem::path(relative).lexically_normal();
}

bool PrivateFileArea::CreateFolder(std::string_view relative) const {
  auto p = PathOf(relative);
  return p && MakeFolders(root_, *p);
}

bool PrivateFileArea::Exists(std::string_view relative) const {
  auto p = PathOf(relative);
  std::error_code ec;
  return p && std::filesystem::exists(*p, ec);
}

std::optional<std::string> PrivateFileArea::Read(std::string_view relative) const {
  auto p = PathOf(relative);
  if (!p) return std::nullopt;
  int fd = ::open(p->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  std::string out;
  char buf[65536];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  ::close(fd);
  if (n < 0) return std::nullopt;
  return out;
}

bool PrivateFileArea::Write(std::string_view relative, std::string_view bytes) const {
  auto p = PathOf(relative);
  if (!p || !MakeFolders(root_, p->parent_path())) return false;
  const std::filesystem::path temp = p->string() + ".tmp-" + Crypto::RandomToken(8);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(temp.c_str(), p->c_str()) == 0) return true;
  ::unlink(temp.c_str());
  Log::Warningf("cannot write the app file {}", std::string(relative));
  return false;
}

bool PrivateFileArea::Append(std::string_view relative, std::string_view bytes) const {
  auto p = PathOf(relative);
  if (!p || !MakeFolders(root_, p->parent_path())) return false;
  int fd = ::open(p->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  return ::close(fd) == 0 && ok;
}

bool PrivateFileArea::Remove(std::string_view relative) const {
  auto p = PathOf(relative);
  std::error_code ec;
  return p && std::filesystem::remove(*p, ec);
}

}  // namespace engine
