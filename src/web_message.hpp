#pragma once

#include <string>
#include <string_view>

#include "commands.hpp"

namespace quorvex {

// Engines whose page talks to the host with plain posted messages (WebView2's
// chrome.webview.postMessage) carry the page's command calls as
// {"id": n, "message": {cmd, args}} and answer each with one message
// {"id": n, "ok": true, "value": ...} or {"id": n, "ok": false, "error": "..."}
// that settles the page's promise of that id.
//
// The answer to one posted call, as JSON text. A post that is no such call is
// answered with the id 0, which no call of the page carries.
std::string answer_posted_command(const CommandHandler& commands, std::string_view posted_json);

}  // namespace quorvex
