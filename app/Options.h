#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The program's command line.
struct Options {
  bool headless = false;
  bool help = false;
  std::optional<int64_t> frames;
  std::optional<double> seconds;
  int fps = 60;
  int speed = 1;           // the battle's game speed
  std::string dataDir;     // empty: the user's data directory
  std::string screenshot;  // headless: write the last frame to this PNG file

  // Parses argv; on a bad option answers nullopt with `error` set.
  static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};
