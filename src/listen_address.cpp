#include "listen_address.hpp"

#include <charconv>

#include "inet.hpp"

namespace quorvex {

namespace {

bool is_loopback(const std::string& host) {
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
    return (ntohl(v4.s_addr) >> 24) == 127;
  }
  in6_addr v6{};
  if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
    return IN6_IS_ADDR_LOOPBACK(&v6);
  }
  return false;
}

}  // namespace

std::variant<ListenAddress, std::string> parse_listen_address(std::string_view text) {
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos) {
    return "expected HOST:PORT, for example 127.0.0.1:8080";
  }
  auto host = std::string(text.substr(0, colon));
  const auto port_text = text.substr(colon + 1);

  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
    if (host.find(':') == std::string::npos) return "brackets are for IPv6 addresses only";
  } else if (host.find(':') != std::string::npos) {
    return "write an IPv6 address in brackets, for example [::1]:8080";
  }
  if (host == "localhost") host = "127.0.0.1";
  if (!is_loopback(host)) {
    return "refusing to serve on " + host +
           ": only loopback addresses (127.0.0.0/8, ::1, localhost) are allowed";
  }

  unsigned port = 0;
  const auto [end, error] =
      std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
  if (port_text.empty() || error != std::errc{} || end != port_text.data() + port_text.size() ||
      port > 65535) {
    return "the port must be a number from 0 to 65535";
  }
  return ListenAddress{host, static_cast<std::uint16_t>(port)};
}

}  // namespace quorvex
