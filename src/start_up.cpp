#include "start_up.hpp"

#include <utility>

namespace quorvex {

StartUp::AfterFailedView StartUp::view_creation_failed() {
  if (!window_open_) return AfterFailedView::end_quietly;
  return ++failed_view_creations_ < kViewCreationAttempts ? AfterFailedView::try_again
                                                          : AfterFailedView::give_up;
}

bool StartUp::fail(std::string reason) {
  if (!window_open_ || failure_) return false;
  failure_ = std::move(reason);
  return true;
}

}  // namespace quorvex
