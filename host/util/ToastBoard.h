#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The system toasts of the simulated host. Android shows toasts one after another, each for a short
// while; the board keeps them in that order and answers which one shows at a given time, so the
// game window can draw it. The drawing itself belongs to the UI layer, which installs a presenter.
class ToastBoard {
 public:
  static constexpr int64_t kShowMs = 2000;  // Android's short toast

  // Queues a toast (any thread); it shows after the ones before it.
  void Show(std::string text, int64_t nowMs);
  // The toast on screen at `nowMs`, if any.
  std::optional<std::string> Current(int64_t nowMs) const;
  // Every toast shown so far, oldest first.
  std::vector<std::string> History() const;
  // Called with each new toast's text, on the thread that showed it.
  void SetPresenter(std::function<void(const std::string&)> presenter);

 private:
  struct Entry {
    std::string text;
    int64_t startMs;
  };
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  std::function<void(const std::string&)> presenter_;
};

}  // namespace host
