/*
 * Reads the host's two flags from a JSON file, keeping the default for each one it cannot use.
 */
#include "host/HostConfig.h"

#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace host {

HostConfig HostConfig::Load(const std::filesystem::path& file) {
  HostConfig config;
  std::ifstream in(file);
  if (!in) return config;
  // Parsing with exceptions off makes broken text fail the object test below, just as a valid []
  // does.
  engine::Json json = engine::Json::parse(in, nullptr, false);
  if (!json.is_object()) {
    engine::Log::Errorf("host settings {} are not a JSON object; using the defaults", file.string());
    return config;
  }
  auto flag = [&](const char* key, bool& out) {
    if (!json.contains(key)) return;
    if (json[key].is_boolean()) {
      out = json[key].get<bool>();
    } else {
      engine::Log::Errorf("host settings: \"{}\" must be true or false", key);
    }
  };
  flag("debugMode", config.debugMode);
  flag("isGDT", config.gdtChannel);
  return config;
}

}  // namespace host
