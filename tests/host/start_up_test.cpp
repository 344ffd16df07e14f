#include "start_up.hpp"

#include <gtest/gtest.h>

namespace {

using quorvex::StartUp;
using After = StartUp::AfterFailedView;

TEST(StartUp, TheViewIsTriedOnceMoreBeforeTheWindowGivesUp) {
  StartUp start_up;
  EXPECT_EQ(start_up.view_creation_failed(), After::try_again);
  EXPECT_EQ(start_up.view_creation_failed(), After::give_up);
  EXPECT_TRUE(start_up.fail("the web view could not be created"));
  EXPECT_EQ(start_up.failure(), "the web view could not be created");
}

// The engine still completes what it was creating when the user closed the
// window, mostly with an error: that ends the program quietly, with no
// dialog and no failure.
TEST(StartUp, NothingThatFailsAfterTheWindowWasClosedIsAFailure) {
  StartUp start_up;
  start_up.window_closed();
  EXPECT_FALSE(start_up.window_open());
  EXPECT_EQ(start_up.view_creation_failed(), After::end_quietly);
  EXPECT_FALSE(start_up.fail("the web view could not be created"));
  EXPECT_FALSE(start_up.failure().has_value());
}

TEST(StartUp, TheUserIsToldOnceAndTheFirstReasonStands) {
  StartUp start_up;
  EXPECT_TRUE(start_up.fail("the WebView2 browser process ended"));
  EXPECT_FALSE(start_up.fail("creating the web view failed"));
  // Failing closes the window; the reason is still the run's failure.
  start_up.window_closed();
  EXPECT_EQ(start_up.failure(), "the WebView2 browser process ended");
}

}  // namespace
