#include "page_window.hpp"

#include <utility>

#include "web_message.hpp"

namespace quorvex {

PageWindow::PageWindow(const BundledAssetTable& assets, const CommandHandler& commands,
                       PageEngine& engine, ReloadLimiter::Clock now)
    : assets_(assets), commands_(commands), engine_(engine), reload_limiter_(std::move(now)) {}

ServedDocument PageWindow::serve_path(std::string_view request_path) const {
  return serve_document(assets_, request_path);
}

std::optional<ServedDocument> PageWindow::serve_uri(std::string_view uri) const {
  const auto path = app_request_path(uri);
  if (!path) return std::nullopt;
  return serve_document(assets_, *path);
}

bool PageWindow::allow_navigation(std::string_view uri) {
  // Only the navigation that shows the error page, right after it was asked
  // for; any later one is judged like every other.
  const bool error_page = std::exchange(error_page_pending_, false) && uri == kStringPageUri;
  return error_page || is_navigation_allowed(uri);
}

void PageWindow::new_window_requested(const NewWindowRequest& request) {
  if (decide_new_window(request) == NewWindowAction::open_externally) {
    open_externally(std::string(request.uri));
  }
}

void PageWindow::open_externally(const std::string& url) {
  defer([this, url] { engine_.open_externally(url); });
}

bool PageWindow::key_pressed(NavigationKey key, const KeyModifiers& modifiers) {
  return take_history_step(history_step_for_key(key, modifiers));
}

bool PageWindow::button_pressed(unsigned button) {
  return take_history_step(history_step_for_button(button));
}

bool PageWindow::take_history_step(HistoryStep step) {
  switch (step) {
    case HistoryStep::back:
      if (!engine_.can_go_back()) return false;
      engine_.go_back();
      return true;
    case HistoryStep::forward:
      if (!engine_.can_go_forward()) return false;
      engine_.go_forward();
      return true;
    case HistoryStep::none:
      return false;
  }
  return false;
}

void PageWindow::web_process_ended() {
  switch (reload_limiter_.after_crash()) {
    case CrashResponse::reload_page:
      engine_.reload();
      return;
    case CrashResponse::show_error_page:
      error_page_pending_ = true;
      engine_.show_error_page(crash_page_html());
      return;
  }
}

std::optional<std::string> PageWindow::posted_message(std::string_view sender_uri,
                                                      std::string_view message_json) const {
  if (!is_app_uri(sender_uri)) return std::nullopt;
  return answer_posted_command(commands_, message_json);
}

void PageWindow::defer(std::function<void()> task) {
  const bool was_idle = deferred_.empty();
  deferred_.push_back(std::move(task));
  if (was_idle) engine_.wake_later();
}

void PageWindow::run_deferred() {
  while (!deferred_.empty()) {
    // Taken off the queue first, so a task that throws is not run again.
    const auto task = std::move(deferred_.front());
    deferred_.pop_front();
    try {
      task();
    } catch (...) {
      // The tasks behind it still run, on the next turn of the loop.
      if (!deferred_.empty()) engine_.wake_later();
      throw;
    }
  }
}

}  // namespace quorvex
