#pragma once

// What the stand-in engine is told to do in one run of the window: how its
// start-up calls are answered, then the page's and the user's events, one a
// line. The test writes it; QUORVEX_STAND_IN_SCENARIO names the file.
//
//   runtime 110.0.1587.40 | runtime none        the installed runtime
//   environment succeed | fail HRESULT | refuse HRESULT [close-first]
//   controller succeed | fail HRESULT [close-first]
//   history back | forward | both | none        what the view can step to
// then the steps, run in order once the view is created:
//   request document|script|image|stylesheet|other URI
//   navigation URI                              the page navigates
//   new-window user|script URI
//   message SOURCE JSON                         the page posts JSON
//   process-failed render-process-exited|render-process-unresponsive|browser-process-exited
//   key key-down|key-up|system-key-down|system-key-up VIRTUAL-KEY [alt] [control] [shift]
//   activate | move | close                     the user, on the window
// "fail" completes a start-up call with HRESULT, "refuse" returns it at once;
// "close-first" closes the window before the call completes. Lines starting
// with # are comments.

// windows.h comes first: the other Windows headers build on it.
// clang-format off
#include <windows.h>
#include "webview2_uuids.h"
// clang-format on

#include <optional>
#include <string>
#include <vector>

namespace quorvex::stand_in {

struct StartUpAnswer {
  enum class Kind { succeed, fail, refuse };
  Kind kind = Kind::succeed;
  HRESULT result = S_OK;
  bool close_first = false;
};

struct Step {
  enum class Kind {
    request,
    navigation,
    new_window,
    message,
    process_failed,
    key,
    activate,
    move,
    close
  };
  Kind kind = Kind::close;
  std::string line;  // as the scenario gives it
  std::string uri;   // the request's, navigation's, new window's or message sender's
  std::string json;  // a message's
  COREWEBVIEW2_WEB_RESOURCE_CONTEXT context = COREWEBVIEW2_WEB_RESOURCE_CONTEXT_DOCUMENT;
  bool user_initiated = false;
  COREWEBVIEW2_PROCESS_FAILED_KIND failure = COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_EXITED;
  COREWEBVIEW2_KEY_EVENT_KIND key_kind = COREWEBVIEW2_KEY_EVENT_KIND_KEY_DOWN;
  UINT virtual_key = 0;
  std::vector<int> held;  // virtual keys held during a key
};

struct Scenario {
  std::optional<std::string> runtime = "120.0.2210.91";
  StartUpAnswer environment;
  StartUpAnswer controller;
  bool can_go_back = true;
  bool can_go_forward = false;
  std::vector<Step> steps;
};

// Throws std::runtime_error naming the line it cannot read.
Scenario read_scenario(const std::wstring& path);

}  // namespace quorvex::stand_in
