/*
 * Turns the program's argument strings into an Options value, or into an error text and no value.
 * Parse walks the list once from left to right; an option that takes a value pulls in the
 * following argument, and ParseNumber accepts it only when the whole string is a number. Rules
 * that tie two options together are checked after the walk, so the order on the command line does
 * not matter.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace {

// The whole text must be consumed: "12x" stops after two of three characters and is refused.
// Callers read `out` only after a true result.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    try {
      size_t used = 0;
      out = static_cast<T>(std::stod(text, &used));
      // stod also reads "inf" and "nan", so those are turned away here.
      return used == text.size() && std::isfinite(out);
    } catch (...) {
      // stod throws both for text without a number and for a value out of range; either one
      // becomes a plain false.
      return false;
    }
  } else {
    // from_chars reports overflow through `ec` instead of throwing, and takes neither leading
    // spaces nor a plus sign, so "+5" fails.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
  }
}

}  // namespace

const char* Options::Usage() {
  return "usage: skyhull [--headless] [--frames N | --seconds S] [--fps N] [--speed N] [--screenshot FILE]\n"
         "               [--data-dir DIR] [--help]\n"
         "  (no option)      open the game window\n"
         "  --headless       run without a window, at a fixed frame step\n"
         "  --frames N       headless: run N frames, then quit\n"
         "  --seconds S      headless: run S seconds of game time, then quit\n"
         "  --fps N          headless frame rate (default 60)\n"
         "  --speed N        the battle's game speed, 1 to 100 (default 1); a headless run ends with a line\n"
         "                   of the stage, level, coins and kills\n"
         "  --screenshot F   headless: draw the frame after the run and write it to the PNG file F\n"
         "  --data-dir DIR   where the settings store and the game's files live\n"
         "  --help           show this text\n";
}

std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* name) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = std::string(name) + " needs a value";
        return nullptr;
      }
      // Moving `i` here makes the loop's own increment step past the value, so it is not read
      // again as an option.
      return &args[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      const std::string* v = value("--frames");
      int64_t n = 0;
      if (!v || !ParseNumber(*v, n) || n < 0) {
        // The helper's "needs a value" text is kept when it is already set, which relies on
        // `error` being empty when Parse is called.
        if (error.empty()) error = "--frames needs a whole number of frames";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seconds") {
      const std::string* v = value("--seconds");
      double s = 0;
      if (!v || !ParseNumber(*v, s) || s < 0) {
        if (error.empty()) error = "--seconds needs a number of seconds";
        return std::nullopt;
      }
      o.seconds = s;
    } else if (a == "--fps") {
      const std::string* v = value("--fps");
      int n = 0;
      // The lower bound of 1 also keeps main's division by the frame rate valid.
      if (!v || !ParseNumber(*v, n) || n < 1 || n > 1000) {
        if (error.empty()) error = "--fps needs a frame rate from 1 to 1000";
        return std::nullopt;
      }
      o.fps = n;
    } else if (a == "--speed") {
      const std::string* v = value("--speed");
      int n = 0;
      if (!v || !ParseNumber(*v, n) || n < 1 || n > 100) {
        if (error.empty()) error = "--speed needs a game speed from 1 to 100";
        return std::nullopt;
      }
      o.speed = n;
    } else if (a == "--screenshot") {
      const std::string* v = value("--screenshot");
      if (!v || v->empty()) {
        if (error.empty()) error = "--screenshot needs a file name";
        return std::nullopt;
      }
      o.screenshot = *v;
    } else if (a == "--data-dir") {
      const std::string* v = value("--data-dir");
      if (!v || v->empty()) {
        if (error.empty()) error = "--data-dir needs a folder";
        return std::nullopt;
      }
      o.dataDir = *v;
    } else {
      error = "unknown option: " + a;
      return std::nullopt;
    }
  }
  if (!o.screenshot.empty() && !o.headless) {
    error = "--screenshot needs --headless";
    return std::nullopt;
  }
  // This tests presence, not amount: "--frames 0 --seconds 0" is refused too.
  if (o.frames && o.seconds) {
    error = "--frames and --seconds cannot be used together";
    return std::nullopt;
  }
  return o;
}
