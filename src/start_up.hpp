#pragma once

#include <optional>
#include <string>

namespace quorvex {

// The start-up of a window whose engine creates its view asynchronously
// (WebView2): the user may close the window before the view is there, and
// the engine then still completes, often with an error, which is no failure.
class StartUp {
 public:
  // How many times the view's creation is tried before the window gives up.
  static constexpr int kViewCreationAttempts = 2;

  enum class AfterFailedView {
    try_again,
    give_up,      // fail() the window
    end_quietly,  // the window is closed: nothing to report
  };

  void window_closed() { window_open_ = false; }
  bool window_open() const { return window_open_; }

  // The engine could not create the view.
  AfterFailedView view_creation_failed();

  // Records why the window cannot go on; whether the user must be told (the
  // first failure of a window that is still open). The run's failure is the
  // one recorded.
  bool fail(std::string reason);
  const std::optional<std::string>& failure() const { return failure_; }

 private:
  bool window_open_ = true;
  int failed_view_creations_ = 0;
  std::optional<std::string> failure_;
};

}  // namespace quorvex
