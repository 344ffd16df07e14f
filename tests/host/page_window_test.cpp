#include "page_window.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets.hpp"
#include "crash_recovery.hpp"

namespace {

using quorvex::KeyModifiers;
using quorvex::NavigationKey;
using quorvex::NewWindowRequest;

// Records what the core asks of the engine, in order.
struct RecordingEngine final : quorvex::PageEngine {
  std::vector<std::string> calls;
  bool history_back = true;
  bool history_forward = false;

  bool can_go_back() override { return history_back; }
  bool can_go_forward() override { return history_forward; }
  void go_back() override { calls.push_back("go_back"); }
  void go_forward() override { calls.push_back("go_forward"); }
  void reload() override { calls.push_back("reload"); }
  void show_error_page(std::string_view html) override {
    calls.push_back(html == quorvex::crash_page_html() ? "error_page" : "other page");
  }
  void open_externally(const std::string& url) override { calls.push_back("open " + url); }
  void wake_later() override { calls.push_back("wake"); }
};

struct Window {
  std::vector<std::string> opened_by_command;
  quorvex::CommandHandler commands{[this](const std::string& url) { page.open_externally(url); }};
  RecordingEngine engine;
  std::chrono::steady_clock::time_point now{std::chrono::hours(1000)};
  quorvex::PageWindow page{quorvex::bundled_assets(), commands, engine, [this] { return now; }};
};

TEST(PageWindow, ServesTheAppsOriginFromTheAssetTableAndNothingElse) {
  Window window;
  const auto page = window.page.serve_uri("quorvex://localhost/calc/bmi?tab=1#result");
  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(page->path, "/index.html");
  EXPECT_EQ(page->content_type, "text/html; charset=utf-8");
  EXPECT_EQ(page->body, quorvex::serve_document(quorvex::bundled_assets(), "/").body);

  const auto logo = window.page.serve_uri("quorvex://localhost/logo.svg");
  ASSERT_TRUE(logo.has_value());
  EXPECT_EQ(logo->content_type, "image/svg+xml");
  EXPECT_EQ(window.page.serve_path("/logo.svg").body, logo->body);

  for (const char* foreign : {"https://example.org/logo.svg", "quorvex://localhost.evil/logo.svg",
                              "quorvex://localhost@example.org/", "about:blank"}) {
    EXPECT_FALSE(window.page.serve_uri(foreign).has_value()) << foreign;
  }
}

TEST(PageWindow, TheViewStaysOnTheAppsOrigin) {
  Window window;
  EXPECT_TRUE(window.page.allow_navigation("quorvex://localhost/"));
  EXPECT_TRUE(window.page.allow_navigation("quorvex://localhost/calc/bmi"));
  for (const char* foreign : {"https://example.org/", "about:blank", "data:text/html,<p>x</p>",
                              "file:///C:/Windows/win.ini", "quorvex://localhost.evil/"}) {
    EXPECT_FALSE(window.page.allow_navigation(foreign)) << foreign;
  }
}

// After three reloads in a minute the error page is shown instead; the
// engine loads it as about:blank, which is allowed that once only.
TEST(PageWindow, RepeatedCrashesEndOnTheErrorPageWhichIsLetInOnce) {
  Window window;
  for (int crash = 0; crash < 4; ++crash) window.page.web_process_ended();
  EXPECT_EQ(window.engine.calls,
            (std::vector<std::string>{"reload", "reload", "reload", "error_page"}));
  EXPECT_TRUE(window.page.allow_navigation("about:blank"));
  EXPECT_FALSE(window.page.allow_navigation("about:blank"));

  // While the error page is awaited, a foreign address is still refused,
  // and it uses up the exception.
  window.page.web_process_ended();
  EXPECT_FALSE(window.page.allow_navigation("https://example.org/"));
  EXPECT_FALSE(window.page.allow_navigation("about:blank"));
}

// Links reach the system only from the event loop, after the engine's
// callback has returned: WebView2 supports no synchronous shell action or
// modal dialog inside its handlers.
TEST(PageWindow, LinksInScopeOpenOnlyAfterTheEngineCallbackReturned) {
  Window window;
  window.page.new_window_requested(
      {.uri = "https://example.org/guide", .link_click = true, .mouse_button = 1});
  window.page.new_window_requested(
      {.uri = "mailto:ward@example.org", .link_click = true, .mouse_button = 1});
  EXPECT_EQ(window.engine.calls, std::vector<std::string>{"wake"});

  window.page.run_deferred();
  EXPECT_EQ(window.engine.calls, (std::vector<std::string>{"wake", "open https://example.org/guide",
                                                           "open mailto:ward@example.org"}));
}

TEST(PageWindow, RequestsTheLinkRulesLeaveAloneOpenNothing) {
  const NewWindowRequest dropped[] = {
      {.uri = "file:///C:/Windows/notepad.exe", .link_click = true, .mouse_button = 1},
      {.uri = "ftp://example.org/", .link_click = true, .mouse_button = 1},
      {.uri = "https://example.org/", .link_click = true, .mouse_button = 2},
      {.uri = "https://example.org/", .link_click = true, .mouse_button = 1, .alt = true},
      {.uri = "https://example.org/", .link_click = true, .mouse_button = 1, .super = true},
  };
  for (const auto& request : dropped) {
    Window window;
    window.page.new_window_requested(request);
    window.page.run_deferred();
    EXPECT_TRUE(window.engine.calls.empty())
        << request.uri << " button " << request.mouse_button << ": " << window.engine.calls[0];
  }
}

TEST(PageWindow, PostedCommandsAreAnsweredOnlyForTheAppsDocuments) {
  Window window;
  const char* greet = R"({"id":7,"message":{"cmd":"greet","args":{"name":"护士"}}})";
  const auto reply = window.page.posted_message("quorvex://localhost/calc/bmi", greet);
  ASSERT_TRUE(reply.has_value());
  const auto answer = nlohmann::json::parse(*reply);
  EXPECT_EQ(answer["id"], 7);
  EXPECT_EQ(answer["ok"], true);
  EXPECT_TRUE(answer["value"].get<std::string>().starts_with("Hello, 护士!"));

  for (const char* sender : {"https://example.org/", "about:blank", "quorvex://localhost.evil/"}) {
    EXPECT_FALSE(window.page.posted_message(sender, greet).has_value()) << sender;
  }

  const char* open =
      R"({"id":8,"message":{"cmd":"open_external_url","args":{"url":"https://example.org/"}}})";
  EXPECT_TRUE(window.page.posted_message("quorvex://localhost/", open).has_value());
  EXPECT_EQ(window.engine.calls, std::vector<std::string>{"wake"});
  window.page.run_deferred();
  EXPECT_EQ(window.engine.calls, (std::vector<std::string>{"wake", "open https://example.org/"}));
}

TEST(PageWindow, HistoryStepsAreTakenOnlyWhenTheViewHasOne) {
  struct Case {
    const char* name;
    bool back_possible;
    bool forward_possible;
    NavigationKey key;
    KeyModifiers modifiers;
    bool handled;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"alt_left_goes_back", true, false, NavigationKey::left, {.alt = true}, true, {"go_back"}},
      {"alt_left_without_history", false, false, NavigationKey::left, {.alt = true}, false, {}},
      {"the_back_key", true, false, NavigationKey::browser_back, {}, true, {"go_back"}},
      {"alt_right_goes_forward",
       true,
       true,
       NavigationKey::right,
       {.alt = true},
       true,
       {"go_forward"}},
      {"left_alone_stays_with_the_page", true, true, NavigationKey::left, {}, false, {}},
      {"backspace_only_edits", true, true, NavigationKey::backspace, {}, false, {}},
  };
  for (const auto& [name, back, forward, key, modifiers, handled, calls] : cases) {
    Window window;
    window.engine.history_back = back;
    window.engine.history_forward = forward;
    EXPECT_EQ(window.page.key_pressed(key, modifiers), handled) << name;
    EXPECT_EQ(window.engine.calls, calls) << name;
  }

  Window window;
  window.engine.history_forward = true;
  EXPECT_TRUE(window.page.button_pressed(8));
  EXPECT_TRUE(window.page.button_pressed(9));
  EXPECT_FALSE(window.page.button_pressed(2));
  EXPECT_EQ(window.engine.calls, (std::vector<std::string>{"go_back", "go_forward"}));
}

TEST(PageWindow, DeferredTasksRunInOrderAndOneThatThrowsHoldsUpNoOther) {
  Window window;
  std::vector<int> ran;
  window.page.defer([&] {
    ran.push_back(1);
    window.page.defer([&] { ran.push_back(3); });
  });
  window.page.defer([&] { ran.push_back(2); });
  // One wake-up for the queue, not one per task.
  EXPECT_EQ(window.engine.calls, std::vector<std::string>{"wake"});
  window.page.run_deferred();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));

  window.engine.calls.clear();
  window.page.defer([] { throw std::runtime_error("the shell refused"); });
  window.page.defer([&] { ran.push_back(4); });
  EXPECT_THROW(window.page.run_deferred(), std::runtime_error);
  EXPECT_EQ(window.engine.calls, (std::vector<std::string>{"wake", "wake"}));
  window.page.run_deferred();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
