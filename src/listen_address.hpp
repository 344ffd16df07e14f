#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace quorvex {

struct ListenAddress {
  std::string host;    // a numeric loopback address
  std::uint16_t port;  // 0: any free port
};

// Reads "HOST:PORT" (an IPv6 host in brackets). Only loopback hosts are
// accepted: the documents are served to this machine and nothing else.
// Gives the address, or the reason it is refused.
std::variant<ListenAddress, std::string> parse_listen_address(std::string_view text);

}  // namespace quorvex
