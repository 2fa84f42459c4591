/*
 * Keeps a mutex-guarded timeline in which a toast gets its start time when it is queued, so
 * looking one up only compares times and no timer runs.
 */
#include "host/util/ToastBoard.h"

#include <algorithm>

namespace host {

void ToastBoard::Show(std::string text, int64_t nowMs) {
  std::function<void(const std::string&)> presenter;
  {
    std::lock_guard lock(mutex_);
    int64_t start = nowMs;
    // With toasts queued at 0 and 500, the second starts at max(500, 0 + 2000) = 2000.
    if (!entries_.empty()) start = std::max(start, entries_.back().startMs + kShowMs);
    entries_.push_back({text, start});
    presenter = presenter_;
  }
  // Runs after the lock is released, so a presenter may call back into the board without deadlock.
  if (presenter) presenter(text);
}

std::optional<std::string> ToastBoard::Current(int64_t nowMs) const {
  std::lock_guard lock(mutex_);
  // Starts never decrease, so the newest toast already begun is the only candidate.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->startMs <= nowMs) {
      if (nowMs < it->startMs + kShowMs) return it->text;
      break;
    }
  }
  return std::nullopt;
}

std::vector<std::string> ToastBoard::History() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& e : entries_) out.push_back(e.text);
  return out;
}

void ToastBoard::SetPresenter(std::function<void(const std::string&)> presenter) {
  std::lock_guard lock(mutex_);
  presenter_ = std::move(presenter);
}

}  // namespace host
