/*
 * Maps the game's resource paths to files under one root and reads them whole. Resolve checks the
 * path and finds the file, and the two loaders then pass it to ReadFile. Each failure is logged at
 * the step where it occurs, so the loaders just return nullopt.
 */
#include "engine/core/Resources.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

#ifndef SKYHULL_SOURCE_RESOURCES
#define SKYHULL_SOURCE_RESOURCES "resources"
#endif

namespace engine {

std::filesystem::path Resources::DefaultRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("SKYHULL_RESOURCES"); env && *env) return env;
  return SKYHULL_SOURCE_RESOURCES;
}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

bool Resources::IsSafePath(std::string_view path) {
  if (path.empty()) return false;
  // Joining an absolute path with operator/ would discard root_, so such paths stop here.
  if (path.front() == '/' || path.front() == '\\') return false;
  if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') return false;
  // This matches anywhere, so a name like "a..b" is refused too.
  if (path.find("..") != std::string_view::npos) return false;
  for (char c : path) {
    if (c == '\0' || c == '\\') return false;
  }
  return true;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        std::initializer_list<std::string_view> extensions,
                                                        bool logMissing) const {
  if (!IsSafePath(path)) {
    Log::Errorf("resource path refused: \"{}\"", path);
    return std::nullopt;
  }
  const std::filesystem::path base = root_ / std::filesystem::path(std::string(path));
  // With an error code is_regular_file does not throw; a failed query counts as no file.
  std::error_code ec;
  // The exact name wins: "JSON/ShipData" with ".json" tries that file first, then
  // "JSON/ShipData.json".
  if (std::filesystem::is_regular_file(base, ec)) return base;
  for (std::string_view ext : extensions) {
    std::filesystem::path candidate = base;
    // += appends to the file name, where /= would start a new path component.
    candidate += std::string(ext);
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  if (logMissing) Log::Errorf("resource not found: \"{}\"", path);
  return std::nullopt;
}

namespace {
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string_view path) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Errorf("resource unreadable: \"{}\"", path);
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return std::move(ss).str();
}
}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path,
                                               std::initializer_list<std::string_view> extensions) const {
  auto file = Resolve(path, extensions);
  if (!file) return std::nullopt;
  return ReadFile(*file, path);
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path,
                                                         std::initializer_list<std::string_view> extensions) const {
  auto file = Resolve(path, extensions);
  if (!file) return std::nullopt;
  auto text = ReadFile(*file, path);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

bool Resources::Exists(std::string_view path, std::initializer_list<std::string_view> extensions) const {
  // Testing the path first keeps Resolve from logging a refusal, so asking is silent.
  return IsSafePath(path) && Resolve(path, extensions, false).has_value();
}

}  // namespace engine
