#include "options.hpp"

#include <optional>

namespace quorvex {

std::variant<Command, std::string> parse_options(std::span<const std::string_view> arguments,
                                                 OfferedOptions offered) {
  bool automation = false;
  std::optional<ListenAddress> serve_address;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const auto argument = arguments[i];
    if (argument == "--help" || argument == "-h") return ShowHelp{};
    if (argument == "--version") return ShowVersion{};
    if (offered.automation && argument == "--automation") {
      automation = true;
    } else if (offered.serve && (argument == "--serve" || argument.starts_with("--serve="))) {
      std::string_view value;
      if (argument == "--serve") {
        if (i + 1 == arguments.size()) return std::string("--serve needs HOST:PORT");
        value = arguments[++i];
      } else {
        value = argument.substr(std::string_view("--serve=").size());
      }
      auto address = parse_listen_address(value);
      if (auto* reason = std::get_if<std::string>(&address)) return "--serve: " + *reason;
      serve_address = std::get<ListenAddress>(address);
    } else {
      return "unknown option " + std::string(argument);
    }
  }
  if (serve_address) {
    if (automation)
      return std::string("--automation drives the window; it does not go with --serve");
    return ServeOverHttp{*serve_address};
  }
  return OpenWindow{automation};
}

std::string usage_text(OfferedOptions offered) {
  std::string text =
      "Usage: quorvex [OPTION]\n"
      "Opens the Quorvex window: bedside clinical calculators and reference tables.\n"
      "\n";
  if (offered.serve) {
    text +=
        "  --serve HOST:PORT  serve the page over HTTP on a loopback address instead\n"
        "                     (port 0 picks a free port; the address is printed)\n";
  }
  if (offered.automation) text += "  --automation       allow WebDriver to drive the window\n";
  return text +
         "  --version          print the version and exit\n"
         "  --help             print this help and exit\n";
}

}  // namespace quorvex
