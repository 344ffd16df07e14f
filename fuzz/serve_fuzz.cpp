// Raw bytes on a fresh loopback connection to a DocumentServer in this
// process, as any local program could send them. "@HOST@" in the input stands
// for the server's own host and port, which a request must name to be
// answered, so the fuzzer can reach past the Host check.

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "assets.hpp"
#include "require.hpp"
#include "serve.hpp"
#include "serve/loopback.hpp"

namespace {

using quorvex::fuzz::require;

constexpr std::string_view kHostToken = "@HOST@";
constexpr std::string_view kVersion = "HTTP/1.1 ";

struct Server {
  std::uint16_t port;
  std::string host;  // "127.0.0.1:PORT"
};

// Started once and never stopped: it serves until libFuzzer ends the process.
const Server& server() {
  static const Server running = [] {
    auto* server = new quorvex::DocumentServer(quorvex::bundled_assets(), {"127.0.0.1", 0});
    std::thread([server] { server->run(); }).detach();
    const auto port = quorvex::loopback::port_of(server->url());
    return Server{port, "127.0.0.1:" + std::to_string(port)};
  }();
  return running;
}

std::string with_host(std::string_view input, const std::string& host) {
  std::string text;
  for (auto at = input.find(kHostToken); at != std::string_view::npos;
       at = input.find(kHostToken)) {
    text.append(input.substr(0, at)).append(host);
    input.remove_prefix(at + kHostToken.size());
  }
  return text.append(input);
}

// Sends `bytes` and reads until the server closes or stays silent for
// `silence`.
std::string exchange(const std::string& bytes, timeval silence) {
  const int fd = quorvex::loopback::connect_to(server().port);
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &silence, sizeof silence);
  // The server may close before taking everything; what it answered is read
  // all the same.
  quorvex::loopback::send_text(fd, bytes);
  auto received = quorvex::loopback::read_all(fd);
  close(fd);
  return received;
}

// At most one request per blank line that can end a head, and one more when
// bytes follow the last, which the server may refuse before their head ends.
// A line ending in CR LF, LF or a lone CR counts, so the bound holds whichever
// endings the parser takes.
std::size_t most_requests(std::string_view bytes) {
  std::size_t heads = 0;
  std::size_t rest = 0;                           // where the bytes after the last head begin
  std::size_t line_end = std::string_view::npos;  // just past the last line's terminator
  for (std::size_t at = 0; at < bytes.size();) {
    if (bytes[at] != '\r' && bytes[at] != '\n') {
      ++at;
      continue;
    }
    const std::size_t length = bytes.substr(at, 2) == "\r\n" ? 2 : 1;
    if (line_end == at) {
      ++heads;
      rest = at + length;
    }
    line_end = at + length;
    at = line_end;
  }
  return heads + (rest < bytes.size() ? 1 : 0);
}

std::string lower(std::string_view text) {
  std::string result(text);
  for (auto& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// The value of the field `name` (lower case) in a response head, if present.
std::optional<std::string_view> field(std::string_view head, std::string_view name) {
  const auto lowered = lower(head);
  const auto at = lowered.find("\r\n" + std::string(name) + ":");
  if (at == std::string::npos) return std::nullopt;
  auto value = head.substr(at + name.size() + 3);
  value = value.substr(0, value.find("\r\n"));
  value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
  return value;
}

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The final responses (1xx ones only announce one) in what the server sent. A
// response cut short by the client's silence limit is checked as far as it
// came.
std::size_t count_final_responses(std::string_view stream) {
  std::size_t finals = 0;
  while (!stream.empty()) {
    const auto line = stream.substr(0, kVersion.size() + 4);  // "HTTP/1.1 NNN "
    const auto code = line.substr(std::min(kVersion.size(), line.size()), 3);
    require(kVersion.starts_with(line.substr(0, kVersion.size())) &&
                std::ranges::all_of(code, is_digit) &&
                (line.size() < kVersion.size() + 4 || line.back() == ' '),
            "every response starts with HTTP/1.1 and a 3-digit status");
    if (line.size() < kVersion.size() + 4) return finals;
    const bool interim = code.front() == '1';
    if (!interim) ++finals;

    const auto head_end = stream.find("\r\n\r\n");
    if (head_end == std::string_view::npos) return finals;
    const auto head = stream.substr(0, head_end + 2);
    stream.remove_prefix(head_end + 4);
    const bool closes = field(head, "connection") == "close";
    // An answer to HEAD announces a body it does not carry.
    if (!interim && !stream.empty() && !stream.starts_with(kVersion)) {
      const auto length = field(head, "content-length");
      if (!length) return finals;  // the body runs to the end of the stream
      std::size_t size = 0;
      std::from_chars(length->data(), length->data() + length->size(), size);
      stream.remove_prefix(std::min(size, stream.size()));
    }
    require(!closes || stream.empty(), "nothing follows a response that closes the connection");
  }
  return finals;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& running = server();
  const auto request = with_host(quorvex::fuzz::as_text(data, size), running.host);
  // Answers on loopback come within milliseconds, and a request still short of
  // its head gets none however long the wait; a later answer only goes unchecked.
  const auto responses = count_final_responses(exchange(request, {0, 25'000}));
  require(responses <= most_requests(request), "at most one response per request");

  const auto plain =
      exchange("GET / HTTP/1.1\r\nHost: " + running.host + "\r\nConnection: close\r\n\r\n", {5, 0});
  require(plain.starts_with("HTTP/1.1 200 "), "the server still answers a plain GET");
  return 0;
}
