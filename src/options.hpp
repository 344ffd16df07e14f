#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "serve.hpp"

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

// Reads the command line (without the program name); gives what to do, or
// the reason the line is refused.
std::variant<Command, std::string> parse_options(std::span<const std::string_view> arguments);

std::string usage_text();

}  // namespace quorvex
