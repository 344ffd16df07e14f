#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <string_view>

namespace quorvex {

// What the window does after its web process has ended.
enum class CrashResponse {
  reload_page,
  show_error_page,  // crash_page_html() instead of the page
};

// Reloads a crashed page at most kMaxReloads times in any kPeriod, so a page
// that keeps crashing ends on the error page instead of in a reload loop. A
// reload stops counting exactly kPeriod after it; a crash answered with the
// error page does not count.
class ReloadLimiter {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  static constexpr std::size_t kMaxReloads = 3;
  static constexpr std::chrono::seconds kPeriod{60};

  explicit ReloadLimiter(Clock now = std::chrono::steady_clock::now);

  CrashResponse after_crash();

 private:
  Clock now_;
  std::deque<std::chrono::steady_clock::time_point> reloads_;  // within kPeriod, oldest first
};

// A plain, self-contained page in Simplified Chinese telling the user the page
// stopped working repeatedly and to restart the program. It runs no script.
std::string_view crash_page_html();

}  // namespace quorvex
