#pragma once

// What the serve tests and the serve benchmark share to reach a
// `quorvex --serve` process on loopback.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvex::loopback {

// The next line `fd` gives, without its newline (a byte at a time, so nothing
// after it is taken from the stream).
inline std::string read_line(int fd) {
  std::string line;
  char c = 0;
  while (read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

// The port of "http://HOST:PORT/", also at the end of the line the server
// prints once it listens; 0 when the text names none.
inline std::uint16_t port_of(std::string_view url) {
  const auto colon = url.rfind(':');
  unsigned port = 0;
  if (colon == std::string_view::npos ||
      std::from_chars(url.data() + colon + 1, url.data() + url.size(), port).ec != std::errc{} ||
      port > 65535) {
    return 0;
  }
  return static_cast<std::uint16_t>(port);
}

// A socket connected to the loopback address of `family` (127.0.0.1 or ::1)
// at `port`; throws when nothing listens there.
inline int connect_to(std::uint16_t port, int family = AF_INET) {
  const int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_storage address{};
  socklen_t length = 0;
  if (family == AF_INET6) {
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(port);
    v6->sin6_addr = in6addr_loopback;
    length = sizeof *v6;
  } else {
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port);
    v4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    length = sizeof *v4;
  }
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
    const int error = errno;
    close(fd);
    throw std::runtime_error(std::string("cannot connect: ") + std::strerror(error));
  }
  return fd;
}

// Sends all of `text`, stopping early when the server closes while it is still
// being sent (a refused request).
inline void send_text(int fd, std::string_view text) {
  while (!text.empty()) {
    const auto sent = send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(sent));
  }
}

// Everything `fd` gives until its end, an error or its receive timeout.
inline std::string read_all(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(fd, buffer, sizeof buffer)) > 0) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

}  // namespace quorvex::loopback
