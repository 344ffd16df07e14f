/*
 * Tests the decisions a window takes about URIs: whether one belongs to the application's own
 * origin, whether the window may navigate to it, which path it requests, and what happens when a
 * page asks for a new window. The origin tests run plain lists of URIs through the predicates. The
 * new-window test is parameterized, with small builders that describe a link click, a script call
 * and held modifier keys, so each case states only what sets it apart.
 */
#include "origin.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using quorvex::NewWindowAction;
using quorvex::NewWindowRequest;

TEST(AppOrigin, TheWindowNavigatesWithinTheAppOrigin) {
  // Both predicates are asked about each URI, here and in the next test, so that recognising the
  // origin and permitting navigation cannot drift apart.
  for (const char* uri : {
           "quorvex://localhost/",
           "quorvex://localhost/calc/bmi",
           "quorvex://localhost/calc/bmi?from=home#top",
           "quorvex://localhost/assets/index-abc123.js",
       }) {
    EXPECT_TRUE(quorvex::is_app_uri(uri)) << uri;
    EXPECT_TRUE(quorvex::is_navigation_allowed(uri)) << uri;
  }
}

TEST(AppOrigin, LookAlikesOtherHostsAndOtherSchemesAreForeign) {
  for (const char* uri : {
           "quorvex://localhost.evil/",
           "quorvex://localhost@evil.example/",
           "quorvex://user@localhost/",
           "quorvex://localhost:8080/",
           "quorvex://localhostx/",
           "quorvex://LOCALHOST/",
           "quorvex://localhost",
           "quorvex://other/calc/bmi",
           "quorvex:/localhost/",
           "quorvex:localhost/",
           "quorvexx://localhost/",
           " quorvex://localhost/",
           "https://localhost/",
           "http://quorvex.localhost/",
           "https://example.org/?next=quorvex://localhost/",
           "about:blank",
           "data:text/html,<p>x</p>",
           "javascript:location='quorvex://localhost/'",
           "file:///etc/passwd",
           "",
       }) {
    EXPECT_FALSE(quorvex::is_app_uri(uri)) << uri;
    EXPECT_FALSE(quorvex::is_navigation_allowed(uri)) << uri;
  }
}

struct NewWindowCase {
  std::string name;
  NewWindowRequest request;
  NewWindowAction expected;
};

// Makes GoogleTest show a failing parameter by its name instead of falling back to a dump of the
// object's bytes.
void PrintTo(const NewWindowCase& item, std::ostream* out) { *out << item.name; }

class NewWindow : public testing::TestWithParam<NewWindowCase> {};

TEST_P(NewWindow, GoesToTheOpenerOnlyForAPrimaryClickOnALinkInScope) {
  const auto& [name, request, expected] = GetParam();
  EXPECT_EQ(quorvex::decide_new_window(request), expected);
}

constexpr auto kOpen = NewWindowAction::open_externally;
constexpr auto kDrop = NewWindowAction::drop;

// Button 1 is the primary one and the default, so most cases need only a URI. The modifier fields
// are not named and keep their defaults.
NewWindowRequest link_click(const char* uri, unsigned button = 1) {
  return {.uri = uri, .link_click = true, .mouse_button = button};
}

// Leaves link_click at its default, which marks the request as coming from a script.
NewWindowRequest script_open(const char* uri) { return {.uri = uri}; }

// Works on its own copy and returns it, so it can be wrapped around either builder inside the
// table.
NewWindowRequest held(NewWindowRequest request, bool alt, bool meta, bool super) {
  request.alt = alt;
  request.meta = meta;
  request.super = super;
  return request;
}

// For a link click the button, the modifiers and the scope of the URI all have to be right. For a
// script only the URI counts: the row with button 2 and all three keys held still opens. The names
// become part of the test names, so they may contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Decisions, NewWindow,
    testing::Values(
        NewWindowCase{"https_link", link_click("https://example.org/a?b=1"), kOpen},
        NewWindowCase{"http_link_upper_case", link_click("HTTP://EXAMPLE.ORG/"), kOpen},
        NewWindowCase{"mailto_link", link_click("mailto:nurse@example.org"), kOpen},
        NewWindowCase{"tel_link", link_click("tel:+8610120"), kOpen},
        NewWindowCase{"script_window_open", script_open("https://example.org/"), kOpen},
        NewWindowCase{"script_buttons_and_keys_do_not_count",
                      held({.uri = "https://example.org/", .mouse_button = 2}, true, true, true),
                      kOpen},
        NewWindowCase{"middle_click", link_click("https://example.org/", 2), kDrop},
        NewWindowCase{"secondary_click", link_click("https://example.org/", 3), kDrop},
        NewWindowCase{"link_click_without_button", link_click("https://example.org/", 0), kDrop},
        NewWindowCase{"alt_held", held(link_click("https://example.org/"), true, false, false),
                      kDrop},
        NewWindowCase{"meta_held", held(link_click("https://example.org/"), false, true, false),
                      kDrop},
        NewWindowCase{"super_held", held(link_click("https://example.org/"), false, false, true),
                      kDrop},
        NewWindowCase{"app_origin_link", link_click("quorvex://localhost/calc/bmi"), kDrop},
        NewWindowCase{"ftp_link", link_click("ftp://example.org/file"), kDrop},
        NewWindowCase{"file_link", link_click("file:///etc/passwd"), kDrop},
        NewWindowCase{"javascript_link", link_click("javascript:alert(1)"), kDrop},
        NewWindowCase{"script_opens_about_blank", script_open("about:blank"), kDrop},
        NewWindowCase{"script_opens_malformed_https", script_open("https:///path"), kDrop},
        NewWindowCase{"no_uri", script_open(""), kDrop}),
    [](const testing::TestParamInfo<NewWindowCase>& info) { return info.param.name; });

TEST(AppOrigin, TheRequestPathOfAnAppUriStopsAtItsQueryOrFragment) {
  struct Case {
    const char* uri;
    std::optional<std::string_view> path;
  };
  // The path keeps its leading slash and ends before the first ? or #, so /calc/bmi?from=home#top
  // gives /calc/bmi. A foreign URI gives no value at all, which the comparison keeps distinct from
  // an empty path.
  for (const auto& [uri, path] : {
           Case{"quorvex://localhost/", "/"},
           Case{"quorvex://localhost/calc/bmi", "/calc/bmi"},
           Case{"quorvex://localhost/calc/bmi?from=home#top", "/calc/bmi"},
           Case{"quorvex://localhost/#top", "/"},
           Case{"quorvex://localhost/assets/index-abc.js?v=1", "/assets/index-abc.js"},
           Case{"quorvex://localhost.evil/calc", std::nullopt},
           Case{"https://localhost/calc", std::nullopt},
       }) {
    EXPECT_EQ(quorvex::app_request_path(uri), path) << uri;
  }
}

}  // namespace
