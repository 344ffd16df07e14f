#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

#include "assets.hpp"

namespace quorvex {

struct ListenAddress {
  std::string host;    // a numeric loopback address
  std::uint16_t port;  // 0: any free port
};

// Reads "HOST:PORT" (an IPv6 host in brackets). Only loopback hosts are
// accepted: the documents are served to this machine and nothing else.
// Gives the address, or the reason it is refused.
std::variant<ListenAddress, std::string> parse_listen_address(std::string_view text);

// Serves the stored documents over HTTP with the same fallback as the window,
// prints "Serving Quorvex on http://HOST:PORT/" to `out` once listening, and
// returns only when the server fails or stops. Throws std::runtime_error when
// it cannot listen.
void serve_documents(const BundledAssetTable& table, const ListenAddress& address,
                     std::ostream& out);

}  // namespace quorvex
