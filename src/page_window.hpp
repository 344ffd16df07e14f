#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "assets.hpp"
#include "commands.hpp"
#include "crash_recovery.hpp"
#include "documents.hpp"
#include "history_navigation.hpp"
#include "origin.hpp"

namespace quorvex {

// What a window's web engine does when the core asks: each backend carries
// these out with its engine's own calls and decides nothing itself.
class PageEngine {
 public:
  virtual ~PageEngine() = default;

  virtual bool can_go_back() = 0;
  virtual bool can_go_forward() = 0;
  virtual void go_back() = 0;
  virtual void go_forward() = 0;
  virtual void reload() = 0;
  // Shows `html`, a page of its own, in place of the app's page.
  virtual void show_error_page(std::string_view html) = 0;
  // Opens a URL with the system's default handler for its scheme.
  virtual void open_externally(const std::string& url) = 0;
  // Has the event loop call PageWindow::run_deferred() soon, after the
  // engine callback that is running now has returned.
  virtual void wake_later() = 0;
};

// The address an engine reports for a page it was handed as a string
// (WebView2's NavigateToString).
inline constexpr std::string_view kStringPageUri = "about:blank";

// What every window does with its engine's events, whatever the engine: the
// documents it serves, the navigations it allows, the history steps of keys
// and buttons, the links it hands to the system, the page's posted commands
// and the crash rule. Lives as long as the window's engine.
class PageWindow {
 public:
  PageWindow(const BundledAssetTable& assets, const CommandHandler& commands, PageEngine& engine,
             ReloadLimiter::Clock now = std::chrono::steady_clock::now);

  // The document answering a request path ("/" and unknown paths: the page).
  ServedDocument serve_path(std::string_view request_path) const;
  // The same for a whole URI; none for a URI outside the app's origin.
  std::optional<ServedDocument> serve_uri(std::string_view uri) const;

  // Whether the view may go to `uri`: only within the app's origin, and to
  // the error page right after it was shown.
  bool allow_navigation(std::string_view uri);

  // The page asked for a new window. None is opened; a link in the external
  // scope goes to the system's default handler once the engine callback has
  // returned.
  void new_window_requested(const NewWindowRequest& request);
  // Opens a URL with the default handler once the engine callback has
  // returned (the engine may not be re-entered from inside its callbacks).
  void open_externally(const std::string& url);

  // Whether the key or the mouse's side button took a history step.
  bool key_pressed(NavigationKey key, const KeyModifiers& modifiers);
  bool button_pressed(unsigned button);

  // The web process ended: reload, or show the error page after repeated
  // crashes.
  void web_process_ended();

  // The answer to a message the page posted (JSON text), or none when the
  // sender is not a document of the app's origin.
  std::optional<std::string> posted_message(std::string_view sender_uri,
                                            std::string_view message_json) const;

  // Queues `task` to run from the event loop after the running engine
  // callback has returned.
  void defer(std::function<void()> task);
  // Runs the queued tasks, in order, including those they queue.
  void run_deferred();

 private:
  bool take_history_step(HistoryStep step);

  const BundledAssetTable& assets_;
  const CommandHandler& commands_;
  PageEngine& engine_;
  ReloadLimiter reload_limiter_;
  bool error_page_pending_ = false;
  std::deque<std::function<void()>> deferred_;
};

}  // namespace quorvex
