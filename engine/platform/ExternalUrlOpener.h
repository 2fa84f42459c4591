#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Hands an address to the desktop's own program for it (the browser, the mail app) through
// `xdg-open`, started directly with the address as its one argument: no shell ever sees it. Only
// https addresses that carry no token, and mailto addresses, are handed over.
class ExternalUrlOpener {
 public:
  // Starts a program from its argument vector; answers whether it started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  // Default: posix_spawnp, the child reaped on a thread of its own.
  ExternalUrlOpener();
  explicit ExternalUrlOpener(Launcher launcher);

  // Whether `url` may leave the game, with the reason when not.
  static bool MayOpen(const std::string& url, std::string* reason = nullptr);
  // Opens `url` when it may leave the game; logs and answers false otherwise.
  bool Open(const std::string& url) const;

  static bool Spawn(const std::vector<std::string>& argv);

 private:
  Launcher launcher_;
};

}  // namespace engine
