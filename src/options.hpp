#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "listen_address.hpp"

namespace quorvex {

struct OpenWindow {
  bool automation = false;  // let WebDriver drive the window
};
struct ServeOverHttp {
  ListenAddress address;
};
struct ShowVersion {};
struct ShowHelp {};

using Command = std::variant<OpenWindow, ServeOverHttp, ShowVersion, ShowHelp>;

// What a build offers besides the window; a build neither takes nor mentions
// an option it does not offer. The Windows build has no HTTP server, and its
// engine no WebDriver hook.
struct OfferedOptions {
  bool serve = false;
  bool automation = false;
};

// Reads the command line (without the program name); gives what to do, or
// the reason the line is refused.
std::variant<Command, std::string> parse_options(std::span<const std::string_view> arguments,
                                                 OfferedOptions offered);

std::string usage_text(OfferedOptions offered);

}  // namespace quorvex
