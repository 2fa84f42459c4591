#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class ExternalUrlOpener;
}

namespace host {

// How the simulated host behaves, as an Android build's flags would decide it.
struct HostConfig {
  bool debugMode = false;   // BridgeHelper.getDebugMode
  bool gdtChannel = false;  // BridgeHelper.isGDT
  // Hands mail and browser addresses to the desktop; null (tests, headless): only recorded.
  std::shared_ptr<engine::ExternalUrlOpener> opener;

  // Reads {"debugMode": bool, "isGDT": bool} from `file`; a missing file keeps the defaults, a
  // malformed one is logged and keeps them too.
  static HostConfig Load(const std::filesystem::path& file);
};

}  // namespace host
