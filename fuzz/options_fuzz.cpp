// The command line. The first byte chooses what the build offers (bit 0:
// --serve, bit 1: --automation); the rest is the arguments, split at NUL
// bytes, which no real argument holds.

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "listen_address.hpp"
#include "options.hpp"
#include "require.hpp"

namespace {

using quorvex::fuzz::require;

// Cuts the text at each NUL into views of the caller's bytes, which must outlive the result. Two
// NULs in a row give an empty argument, but one at the very end adds nothing: "a\0\0b" becomes
// "a", "" and "b", while "a\0" becomes just "a".
std::vector<std::string_view> split_arguments(std::string_view text) {
  std::vector<std::string_view> arguments;
  while (!text.empty()) {
    const auto end = std::min(text.find('\0'), text.size());
    arguments.push_back(text.substr(0, end));
    // The last argument has no NUL after it, so end + 1 would run past the text, and remove_prefix
    // must not be given more than there is.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return arguments;
}

bool is_loopback(const std::string& host) {
  in_addr v4{};
  // s_addr is in network byte order; after ntohl the first octet is the top byte, which the shift
  // leaves alone.
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  return inet_pton(AF_INET6, host.c_str(), &v6) == 1 &&
         std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
}

bool same_address(const quorvex::ListenAddress& a, const quorvex::ListenAddress& b) {
  return a.host == b.host && a.port == b.port;
}

// The address as the served URL prints it, read back.
void require_round_trip(const quorvex::ListenAddress& address) {
  // An IPv6 host contains colons itself, so brackets keep it apart from the port: host "::1" with
  // port 80 is read back from "[::1]:80".
  const auto host =
      address.host.find(':') == std::string::npos ? address.host : "[" + address.host + "]";
  const auto again = quorvex::parse_listen_address(host + ":" + std::to_string(address.port));
  const auto* read = std::get_if<quorvex::ListenAddress>(&again);
  require(read != nullptr && same_address(*read, address),
          "an accepted address reads back as itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte is needed for the offer, and size - 1 below would wrap around for an empty
  // input.
  if (size == 0) return 0;
  const quorvex::OfferedOptions offered{.serve = (data[0] & 1) != 0,
                                        .automation = (data[0] & 2) != 0};
  const auto arguments = split_arguments(quorvex::fuzz::as_text(data + 1, size - 1));
  const auto result = quorvex::parse_options(arguments, offered);
  if (const auto* reason = std::get_if<std::string>(&result)) {
    require(!reason->empty(), "a refused line says why");
    return 0;
  }
  const auto& command = std::get<quorvex::Command>(result);
  const auto usage = quorvex::usage_text(offered);

  // Help and version end the reading; what comes before them is still read.
  const auto stop = std::ranges::find_if(arguments, [](std::string_view argument) {
    return argument == "--help" || argument == "-h" || argument == "--version";
  });
  // The number of arguments before the first help or version flag, or all of them when there is
  // none. The loop below goes no further.
  const auto read = static_cast<std::size_t>(stop - arguments.begin());
  if (std::holds_alternative<quorvex::ShowHelp>(command)) {
    require(stop != arguments.end() && *stop != "--version", "help is shown only when asked");
  } else if (std::holds_alternative<quorvex::ShowVersion>(command)) {
    require(stop != arguments.end() && *stop == "--version",
            "the version is shown only when asked");
  } else {
    require(stop == arguments.end(), "help and version are never passed over");
  }

  // From here the accepted arguments are read a second time, independently of parse_options, and
  // the outcome is compared with the command it returned.
  bool automation = false;
  std::optional<quorvex::ListenAddress> serve_address;
  for (std::size_t i = 0; i < read; ++i) {
    const auto argument = arguments[i];
    const auto name = argument.substr(0, argument.find('='));
    // The blanks on both sides make the name match as a whole word, so a mere prefix of an offered
    // option does not pass.
    require(
        name.starts_with("--") && usage.find("  " + std::string(name) + " ") != std::string::npos,
        "every option accepted is one the usage offers");
    if (name == "--serve") {
      std::string_view value;
      if (argument == name) {
        // Measured against read rather than the argument count, so a help or version flag cannot
        // serve as the address.
        require(i + 1 < read, "--serve is followed by its address");
        // Steps over the address, which the loop would otherwise check as an option name.
        value = arguments[++i];
      } else {
        value = argument.substr(name.size() + 1);
      }
      const auto address = quorvex::parse_listen_address(value);
      const auto* parsed = std::get_if<quorvex::ListenAddress>(&address);
      require(parsed != nullptr, "every --serve address read is a valid one");
      // Overwrites an earlier address, so the last --serve counts, though each one before it has
      // to be valid too.
      serve_address = *parsed;
    } else {
      require(argument == name, "only --serve takes a value");
      automation = automation || name == "--automation";
    }
  }

  // Help and version match neither branch; for them the checks made so far are all there is.
  if (const auto* serve = std::get_if<quorvex::ServeOverHttp>(&command)) {
    require(serve_address && same_address(serve->address, *serve_address),
            "the server listens where the last --serve says");
    require(!automation, "--automation never goes with --serve");
    require(is_loopback(serve->address.host), "the server listens on loopback only");
    require_round_trip(serve->address);
  } else if (const auto* window = std::get_if<quorvex::OpenWindow>(&command)) {
    require(!serve_address, "a line with --serve never opens the window");
    require(window->automation == automation, "the window is driven exactly when asked");
  }
  return 0;
}
