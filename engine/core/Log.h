#pragma once

#include <fmt/format.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Receives every log line; sinks must be thread-safe (lines arrive from any thread).
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;
};

// The engine's console log. Lines go to stderr (unless muted) and to every registered sink.
class Log {
 public:
  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }

  template <class... Args>
  static void Infof(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warningf(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Errorf(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string_view line);
  static void AddSink(LogSink* sink);
  static void RemoveSink(LogSink* sink);
  // Console output is on by default; tests and benchmarks may mute it.
  static void SetConsoleEnabled(bool enabled);
  static bool ConsoleEnabled();
  // Only lines at or above this level reach the console (sinks see everything).
  static void SetConsoleLevel(LogLevel level);
};

// Keeps every line written while it is registered; registers itself for its lifetime.
class CaptureLogSink : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  CaptureLogSink();
  ~CaptureLogSink() override;
  CaptureLogSink(const CaptureLogSink&) = delete;
  CaptureLogSink& operator=(const CaptureLogSink&) = delete;

  void Write(LogLevel level, std::string_view line) override;
  std::vector<Line> Lines() const;
  // Number of captured lines that contain `needle` (at `level`, or at any level).
  int Count(std::string_view needle) const;
  int Count(LogLevel level, std::string_view needle = {}) const;
  bool Contains(std::string_view needle) const { return Count(needle) > 0; }
  // Every captured line joined with newlines, for assertions and failure messages.
  std::string Text() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace engine
