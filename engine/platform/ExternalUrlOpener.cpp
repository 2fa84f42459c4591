/*
 * Checks an address, then starts a desktop program to show it. Open runs MayOpen first, and only
 * an address that passes reaches the launcher, which is Spawn unless the constructor was given
 * another. A true result means the launcher reported a start, not that a page or mail window
 * appeared.
 */
#include "engine/platform/ExternalUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Url.h"

extern char** environ;

namespace engine {

ExternalUrlOpener::ExternalUrlOpener() : launcher_(&ExternalUrlOpener::Spawn) {}
ExternalUrlOpener::ExternalUrlOpener(Launcher launcher) : launcher_(std::move(launcher)) {}

bool ExternalUrlOpener::MayOpen(const std::string& url, std::string* reason) {
  auto fail = [&](const char* why) {
    if (reason) *reason = why;
    return false;
  };
  if (url.starts_with("mailto:")) {
    // The explicit length 3 keeps the NUL in the set; built from the bare literal, the view would
    // stop before it.
    if (url.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) return fail("bad mail address");
    return true;
  }
  auto parsed = Url::Parse(url);
  if (!parsed) return fail("not an address");
  if (parsed->scheme != "https") return fail("only https pages open outside the game");
  if (parsed->CarriesToken()) return fail("the address carries a token");
  return true;
}

bool ExternalUrlOpener::Open(const std::string& url) const {
  std::string reason;
  if (!MayOpen(url, &reason)) {
    Log::Warningf("not opening an address outside the game: {}", reason);
    return false;
  }
  if (!launcher_ || !launcher_({"xdg-open", url})) {
    Log::Warning("could not start the desktop's opener (xdg-open)");
    return false;
  }
  return true;
}

bool ExternalUrlOpener::Spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  // Reaping the child keeps it from staying a zombie; a detached thread does it so that the caller
  // does not wait for the program to end.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace engine
