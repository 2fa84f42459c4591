/*
 * Sends each log line to stderr and to the registered sinks, all under one process-wide mutex. The
 * console switches are atomics, so they change without that lock. CaptureLogSink registers itself
 * as a sink and guards its stored lines with a mutex of its own.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace engine {

namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogSink*> sinks;
  std::atomic<bool> console{true};
  std::atomic<int> consoleLevel{static_cast<int>(LogLevel::Info)};
};

LogState& State() {
  // Built on first use, which lets static initialisers elsewhere log before main.
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "[I] ";
    case LogLevel::Warning:
      return "[W] ";
    case LogLevel::Error:
      return "[E] ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  // The lock stays held while sinks run and is not recursive, so a sink's Write must not log or
  // add or remove sinks.
  std::lock_guard lock(s.mutex);
  if (s.console && static_cast<int>(level) >= s.consoleLevel) {
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
  }
  for (LogSink* sink : s.sinks) sink->Write(level, line);
}

void Log::AddSink(LogSink* sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Taking the same lock as Write means no call into the sink is still running once this returns.
  s.sinks.erase(std::remove(s.sinks.begin(), s.sinks.end(), sink), s.sinks.end());
}

void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }
bool Log::ConsoleEnabled() { return State().console; }
void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = static_cast<int>(level); }

CaptureLogSink::CaptureLogSink() { Log::AddSink(this); }
CaptureLogSink::~CaptureLogSink() { Log::RemoveSink(this); }

void CaptureLogSink::Write(LogLevel level, std::string_view line) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(line)});
}

std::vector<CaptureLogSink::Line> CaptureLogSink::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

int CaptureLogSink::Count(std::string_view needle) const {
  std::lock_guard lock(mutex_);
  // An empty needle is found in every line, so it counts them all.
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const Line& l) { return l.text.find(needle) != std::string::npos; }));
}

int CaptureLogSink::Count(LogLevel level, std::string_view needle) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.level == level && l.text.find(needle) != std::string::npos;
  }));
}

std::string CaptureLogSink::Text() const {
  std::lock_guard lock(mutex_);
  std::string out;
  for (const Line& l : lines_) {
    out += Prefix(l.level);
    out += l.text;
    out += '\n';
  }
  return out;
}

void CaptureLogSink::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
