/*
 * Replays lists of crash times against a reload limiter and compares each response with the
 * expected one, then checks the HTML of the crash page for text it must and must not contain. The
 * limiter reads its time from a callback, so the tests set the clock by hand and never wait.
 */
#include "crash_recovery.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using quorvex::CrashResponse;

constexpr auto R = CrashResponse::reload_page;
constexpr auto E = CrashResponse::show_error_page;

// The two lists run in parallel, which the test asserts before it indexes them. Times are offsets
// from one start, not gaps between crashes.
struct CrashScenario {
  std::string name;
  std::vector<std::chrono::milliseconds> crashes;  // since the first crash
  std::vector<CrashResponse> expected;             // one per crash
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// object.
void PrintTo(const CrashScenario& scenario, std::ostream* out) { *out << scenario.name; }

class ReloadLimiter : public testing::TestWithParam<CrashScenario> {
 protected:
  // Far from the clock's epoch, as a real steady clock is.
  std::chrono::steady_clock::time_point start{std::chrono::hours(1000)};
  std::chrono::steady_clock::time_point now = start;
  // The callback reads the member at each call, so assigning to it moves the limiter's clock.
  quorvex::ReloadLimiter limiter{[this] { return now; }};
};

TEST_P(ReloadLimiter, ReloadsAtMostThreeTimesInAnyMinute) {
  const auto& [name, crashes, expected] = GetParam();
  ASSERT_EQ(crashes.size(), expected.size());
  for (std::size_t i = 0; i < crashes.size(); ++i) {
    // The clock must be set before the crash is reported, as the limiter judges the crash by the
    // current time.
    now = start + crashes[i];
    EXPECT_EQ(limiter.after_crash(), expected[i])
        << "crash " << i + 1 << " at " << crashes[i].count() << " ms";
  }
}

// Only reloads less than sixty seconds old count towards the three. With crashes at 0, 10, 20, 61
// and 62 s, the reload at 0 has expired by 61, so that crash reloads; at 62 those of 10, 20 and 61
// still count, so the error page is shown. Scenario names become part of the test names, so they
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, ReloadLimiter,
    testing::Values(CrashScenario{"three_within_a_minute_reload", {0s, 1s, 2s}, {R, R, R}},
                    CrashScenario{"the_fourth_within_a_minute_shows_the_error_page",
                                  {0s, 1s, 2s, 3s},
                                  {R, R, R, E}},
                    CrashScenario{"all_at_one_instant", {0s, 0s, 0s, 0s, 0s}, {R, R, R, E, E}},
                    CrashScenario{"reloads_again_once_the_minute_slides_past_the_first_reload",
                                  {0s, 10s, 20s, 61s, 62s},
                                  {R, R, R, R, E}},
                    CrashScenario{"a_reload_stops_counting_exactly_sixty_seconds_after_it",
                                  {0s, 10s, 20s, 60s},
                                  {R, R, R, R}},
                    CrashScenario{"a_reload_still_counts_just_before_sixty_seconds",
                                  {0s, 10s, 20s, 59999ms},
                                  {R, R, R, E}},
                    CrashScenario{"a_crash_answered_with_the_error_page_does_not_count",
                                  {0s, 10s, 20s, 30s, 61s, 62s, 70s},
                                  {R, R, R, E, R, E, R}},
                    CrashScenario{"crashes_twenty_seconds_apart_always_reload",
                                  {0s, 20s, 40s, 60s, 80s, 100s, 120s},
                                  {R, R, R, R, R, R, R}},
                    CrashScenario{"a_quiet_hour_after_the_error_page_reloads_three_times",
                                  {0s, 1s, 2s, 3s, 3600s, 3601s, 3602s, 3603s},
                                  {R, R, R, E, R, R, R, E}}),
    [](const testing::TestParamInfo<CrashScenario>& info) { return info.param.name; });

std::string lower(std::string_view text) {
  std::string result(text);
  // Taking unsigned char matters because the page holds bytes above 127, which could be negative
  // as char and are then undefined input for tolower.
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return result;
}

TEST(CrashPage, IsAPlainChinesePageThatRunsNothingAndLoadsNothing) {
  // The page is lower-cased first, so every text searched for below must be in lower case too, as
  // zh-cn is.
  const auto page = lower(quorvex::crash_page_html());
  EXPECT_TRUE(page.starts_with("<!doctype html>"));
  EXPECT_NE(page.find("<html lang=\"zh-cn\">"), std::string::npos);
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("重新启动"), std::string::npos);

  // These are plain substring searches, so even visible text that mentions one of them fails the
  // test.
  for (const char* active : {"<script", "javascript:", "<iframe", "<object", "<embed", "<link",
                             "<img", "src=", "href=", "url(", "@import", "http:", "https:"}) {
    EXPECT_EQ(page.find(active), std::string::npos) << active;
  }
  // Matches an attribute such as onload= after white space, also with spaces before the equals
  // sign.
  EXPECT_FALSE(std::regex_search(page, std::regex(R"(\son[a-z]+\s*=)"))) << "event handler";
}

}  // namespace
