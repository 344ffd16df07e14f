#include "serve.hpp"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "documents.hpp"
#include "page_headers.hpp"

namespace quorvex {

namespace {

using Clock = std::chrono::steady_clock;

// Bounds what one connection may hold: the request head (a long path, many
// header fields) must fit in it, or the connection is answered 431 or 414.
constexpr std::size_t kConnectionMemory = 32 * 1024;
constexpr unsigned kConnectionLimit = 512;
constexpr unsigned kIdleTimeoutSeconds = 30;
constexpr std::size_t kMaxHeaderFields = 100;
// Documents need no request body: a short one (some clients send one with
// GET) is read and ignored, a longer or chunked one is refused unread.
constexpr std::size_t kMaxRequestBody = 4 * 1024;

std::string url_host(const std::string& host) {
  return host.find(':') == std::string::npos ? host : "[" + host + "]";
}

// A numeric address as bytes, so that two texts of one address (such as
// "0::1" and "::1") compare equal.
struct NumericAddress {
  int family = AF_UNSPEC;
  std::array<unsigned char, sizeof(in6_addr)> bytes{};

  bool operator==(const NumericAddress&) const = default;
};

std::optional<NumericAddress> numeric_address(std::string_view text, int family) {
  std::array<char, INET6_ADDRSTRLEN> terminated{};
  if (text.size() >= terminated.size() || text.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  std::ranges::copy(text, terminated.begin());
  NumericAddress address{.family = family};
  if (inet_pton(family, terminated.data(), address.bytes.data()) != 1) return std::nullopt;
  return address;
}

std::optional<NumericAddress> numeric_host(std::string_view host) {
  if (auto v4 = numeric_address(host, AF_INET)) return v4;
  return numeric_address(host, AF_INET6);
}

// The one text of an address: RFC 5952 for IPv6, which is what browsers send.
std::string canonical_text(const NumericAddress& address) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  inet_ntop(address.family, address.bytes.data(), text.data(), text.size());
  return text.data();
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::string_view trimmed(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

// The text before the first `separator`; `text` keeps what follows it.
std::string_view next_item(std::string_view& text, char separator) {
  const auto end = text.find(separator);
  const auto item = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  return item;
}

// RFC 9110's token: a field name with whitespace before its colon is none.
bool is_token(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
  });
}

template <typename Number>
std::optional<Number> decimal(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Whether "HOST[:PORT]" (a Host field's value, or the authority of an
// absolute-form target) names the server at `address` and `port`.
bool names_server(std::string_view authority, const std::optional<NumericAddress>& address,
                  std::uint16_t port) {
  std::string_view host = authority;
  std::optional<std::string_view> port_text;
  const bool bracketed = authority.starts_with('[');
  if (bracketed) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return false;
    host = authority.substr(1, close - 1);
    const auto rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return false;
      port_text = rest.substr(1);
    }
  } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port_text = authority.substr(colon + 1);
  }
  if (port_text ? decimal<std::uint16_t>(*port_text) != port : port != 80) return false;
  if (!bracketed && equals_ignoring_case(host, "localhost")) return true;
  const auto named = numeric_address(host, bracketed ? AF_INET6 : AF_INET);
  return named.has_value() && named == address;
}

struct AbsoluteTarget {
  std::string_view scheme;
  std::string_view authority;
  std::string_view rest;  // the path, query or nothing after the authority
};

// "SCHEME://AUTHORITY[REST]", or nothing for any other form of target.
std::optional<AbsoluteTarget> absolute_form(std::string_view target) {
  const auto separator = target.find("://");
  if (separator == std::string_view::npos ||
      std::isalpha(static_cast<unsigned char>(target.front())) == 0 ||
      !std::ranges::all_of(target.substr(0, separator), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
      })) {
    return std::nullopt;
  }
  auto after = target.substr(separator + 3);
  const auto end = std::min(after.find_first_of("/?#"), after.size());
  return AbsoluteTarget{target.substr(0, separator), after.substr(0, end), after.substr(end)};
}

// A q value of "0", "0.", "0.0", up to "0.000" refuses the coding.
bool is_zero_weight(std::string_view weight) {
  if (weight.empty() || weight.front() != '0') return false;
  weight.remove_prefix(1);
  if (weight.empty()) return true;
  return weight.front() == '.' && weight.size() <= 4 &&
         weight.find_first_not_of('0', 1) == std::string_view::npos;
}

// Owns a file descriptor until it is closed or handed over, so a start that
// fails half way closes what it opened.
class OwnedFd {
 public:
  explicit OwnedFd(int fd = -1) noexcept : fd_(fd) {}
  OwnedFd(OwnedFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  OwnedFd& operator=(OwnedFd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~OwnedFd() {
    if (fd_ >= 0) close(fd_);
  }

  int get() const noexcept { return fd_; }
  int release() noexcept { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// `fd` as returned by the call that was to open it; throws with `what` and the
// call's error when it could not.
OwnedFd opened(int fd, const char* what) {
  if (fd < 0) throw std::runtime_error(std::string(what) + ": " + strerror(errno));
  return OwnedFd(fd);
}

OwnedFd listen_socket(const NumericAddress& address, std::uint16_t port) {
  sockaddr_storage storage{};
  socklen_t length = 0;
  const int family = address.family;
  if (family == AF_INET) {
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port);
    std::memcpy(&v4->sin_addr, address.bytes.data(), sizeof v4->sin_addr);
    length = sizeof *v4;
  } else {
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(port);
    std::memcpy(&v6->sin6_addr, address.bytes.data(), sizeof v6->sin6_addr);
    length = sizeof *v6;
  }

  auto fd =
      opened(socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), "cannot open a socket");
  // SO_REUSEADDR only lets a restarted server take its port back from
  // connections in TIME_WAIT; without SO_REUSEPORT no other process can
  // listen on the same port while this one does.
  const int on = 1;
  setsockopt(fd.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (family == AF_INET6) setsockopt(fd.get(), IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
  if (bind(fd.get(), reinterpret_cast<sockaddr*>(&storage), length) != 0 ||
      listen(fd.get(), SOMAXCONN) != 0) {
    const int error = errno;
    const auto where = url_host(canonical_text(address)) + ":" + std::to_string(port);
    if (error == EADDRINUSE) {
      throw std::runtime_error("cannot listen on " + where +
                               ": the port is already in use (choose another, or 0 for any free "
                               "port)");
    }
    throw std::runtime_error("cannot listen on " + where + ": " + strerror(error));
  }
  return fd;
}

std::uint16_t bound_port(int fd) {
  sockaddr_storage storage{};
  socklen_t length = sizeof storage;
  getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length);
  if (storage.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port);
  }
  return ntohs(reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
}

struct DaemonStop {
  void operator()(MHD_Daemon* daemon) const { MHD_stop_daemon(daemon); }
};
// Stopping the daemon closes the listening socket handed to it.
using DaemonPtr = std::unique_ptr<MHD_Daemon, DaemonStop>;

struct ResponseUnref {
  void operator()(MHD_Response* response) const { MHD_destroy_response(response); }
};
using ResponsePtr = std::unique_ptr<MHD_Response, ResponseUnref>;

// A response over bytes that outlive it (stored documents, cached bodies).
ResponsePtr response_over(std::string_view body, std::string_view content_type) {
  ResponsePtr response(MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()),
                                                       MHD_RESPMEM_PERSISTENT));
  if (!response) throw std::runtime_error("cannot create a response");
  MHD_add_response_header(response.get(), "Content-Type", std::string(content_type).c_str());
  MHD_add_response_header(response.get(), "Cache-Control", "no-cache");
  MHD_add_response_header(response.get(), "X-Content-Type-Options", "nosniff");
  return response;
}

}  // namespace

bool accepts_brotli(std::string_view accept_encoding) {
  std::optional<bool> brotli;
  bool any = false;
  while (!accept_encoding.empty()) {
    auto item = next_item(accept_encoding, ',');
    const auto coding = trimmed(next_item(item, ';'));
    bool accepted = true;
    while (!item.empty()) {
      const auto parameter = trimmed(next_item(item, ';'));
      if (parameter.size() >= 2 && (parameter[0] == 'q' || parameter[0] == 'Q') &&
          parameter[1] == '=') {
        accepted = !is_zero_weight(trimmed(parameter.substr(2)));
      }
    }
    if (equals_ignoring_case(coding, "br")) {
      brotli = accepted;
    } else if (coding == "*") {
      any = accepted;
    }
  }
  return brotli.value_or(any);
}

std::optional<unsigned> request_head_refusal(const ListenAddress& served, std::string_view method,
                                             std::string_view target,
                                             std::span<const RequestField> fields) {
  if (fields.size() > kMaxHeaderFields) return MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE;
  const RequestField* host = nullptr;
  const RequestField* length = nullptr;
  bool coded = false;
  for (const auto& field : fields) {
    if (!is_token(field.name)) return MHD_HTTP_BAD_REQUEST;
    // A second Content-Length (equal or not) or Host is refused, not chosen
    // from: whichever one a reader took, another could take the other.
    const bool names_host = equals_ignoring_case(field.name, "Host");
    if (names_host || equals_ignoring_case(field.name, "Content-Length")) {
      auto& single = names_host ? host : length;
      if (single != nullptr) return MHD_HTTP_BAD_REQUEST;
      single = &field;
    }
    coded = coded || equals_ignoring_case(field.name, "Transfer-Encoding");
  }
  // A page reached through another name (DNS rebinding) is refused.
  const auto address = numeric_host(served.host);
  const auto absolute = absolute_form(target);
  if (host == nullptr || !names_server(trimmed(host->value), address, served.port) ||
      (absolute && !(equals_ignoring_case(absolute->scheme, "http") &&
                     names_server(absolute->authority, address, served.port)))) {
    return MHD_HTTP_MISDIRECTED_REQUEST;
  }
  if (length != nullptr) {
    const auto size = decimal<std::size_t>(trimmed(length->value));
    if (!size || *size > kMaxRequestBody) return MHD_HTTP_CONTENT_TOO_LARGE;
  }
  if (coded) return MHD_HTTP_CONTENT_TOO_LARGE;
  if (method != "GET" && method != "HEAD") return MHD_HTTP_METHOD_NOT_ALLOWED;
  if (!target.starts_with('/') && !absolute) return MHD_HTTP_BAD_REQUEST;
  return std::nullopt;
}

std::string_view requested_path(std::string_view target) {
  const auto absolute = absolute_form(target);
  if (!absolute) return target;
  return absolute->rest.starts_with('/') ? absolute->rest : "/";
}

// Everything runs in the thread that calls run(): libmicrohttpd without a
// thread of its own (its epoll set inside ours), so its callbacks, the caches
// and the sweep for late request heads never race.
struct DocumentServer::Loop {
  struct Connection {
    int fd;
    bool awaiting_head = true;
    Clock::time_point head_due;
    MHD_Response* document = nullptr;  // chosen from the head, sent once the body is read
  };
  struct Answer {
    unsigned status;
    MHD_Response* response;
  };
  struct CachedDocument {
    std::string body;  // decompressed, for clients that do not take Brotli
    ResponsePtr plain;
    ResponsePtr brotli;
  };

  static constexpr std::string_view kText = "text/plain; charset=utf-8";

  const BundledAssetTable& table;
  const ServeLimits limits;
  ListenAddress served;  // the canonical address and the port bound
  std::string url;
  std::vector<RequestField> fields;  // the request head being checked
  // By table entry, set on first use once whole. An entry never moves, so the
  // responses can point into its body.
  std::vector<std::unique_ptr<const CachedDocument>> documents;
  std::string misdirected_text;
  // By status, the answers to the request heads request_head_refusal refuses.
  std::unordered_map<unsigned, ResponsePtr> refusals;
  ResponsePtr server_error;
  std::unordered_map<MHD_Connection*, Connection> connections;
  OwnedFd poller;
  OwnedFd wake;
  // Declared last so it stops first, while what its callbacks touch is alive.
  DaemonPtr daemon;

  Loop(const BundledAssetTable& assets, const ListenAddress& address, ServeLimits serve_limits)
      : table(assets), limits(serve_limits), documents(assets.entries().size()) {
    const auto numeric = numeric_host(address.host);
    if (!numeric) throw std::runtime_error(address.host + " is not a numeric address");
    auto listener = listen_socket(*numeric, address.port);
    served = {canonical_text(*numeric), bound_port(listener.get())};
    url = "http://" + url_host(served.host) + ":" + std::to_string(served.port) + "/";

    misdirected_text = "This server answers only for " + url + "\n";
    refusals.emplace(MHD_HTTP_MISDIRECTED_REQUEST, response_over(misdirected_text, kText));
    auto not_allowed = response_over("Only GET and HEAD are answered.\n", kText);
    MHD_add_response_header(not_allowed.get(), "Allow", "GET, HEAD");
    refusals.emplace(MHD_HTTP_METHOD_NOT_ALLOWED, std::move(not_allowed));
    // The framing or the target is in doubt: nothing more is read.
    for (const auto& [status, text] :
         {std::pair<unsigned, std::string_view>{MHD_HTTP_BAD_REQUEST,
                                                "The request head is malformed.\n"},
          {MHD_HTTP_CONTENT_TOO_LARGE, "Requests carry no body here.\n"},
          {MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE, "Too many header fields.\n"}}) {
      auto closing = response_over(text, kText);
      MHD_add_response_header(closing.get(), "Connection", "close");
      refusals.emplace(status, std::move(closing));
    }
    // After a failure nothing of the connection's state is trusted again.
    server_error = response_over("The request could not be answered.\n", kText);
    MHD_add_response_header(server_error.get(), "Connection", "close");

    daemon.reset(MHD_start_daemon(
        MHD_USE_EPOLL | MHD_USE_TURBO, 0, nullptr, nullptr, &Loop::answer_request, this,
        MHD_OPTION_LISTEN_SOCKET, listener.get(), MHD_OPTION_CONNECTION_LIMIT, kConnectionLimit,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory, MHD_OPTION_CONNECTION_TIMEOUT,
        kIdleTimeoutSeconds, MHD_OPTION_NOTIFY_CONNECTION, &Loop::connection_changed, this,
        MHD_OPTION_NOTIFY_COMPLETED, &Loop::request_completed, this, MHD_OPTION_END));
    if (!daemon) throw std::runtime_error("cannot start the HTTP server on " + url);
    listener.release();  // the daemon owns it now
    poller = opened(epoll_create1(EPOLL_CLOEXEC), "cannot create the server's event loop");
    wake = opened(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC), "cannot create the server's wake-up");
    for (const int fd :
         {MHD_get_daemon_info(daemon.get(), MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd, wake.get()}) {
      epoll_event event{};
      event.events = EPOLLIN;
      event.data.fd = fd;
      if (epoll_ctl(poller.get(), EPOLL_CTL_ADD, fd, &event) != 0) {
        throw std::runtime_error(std::string("cannot watch the HTTP server's events: ") +
                                 strerror(errno));
      }
    }
  }

  void run(const std::stop_token& stop) {
    const std::stop_callback wake_up(stop, [this] {
      const std::uint64_t one = 1;
      [[maybe_unused]] const auto written = write(wake.get(), &one, sizeof one);
    });
    std::array<epoll_event, 2> events{};
    while (!stop.stop_requested()) {
      epoll_wait(poller.get(), events.data(), static_cast<int>(events.size()), wait_ms());
      MHD_run(daemon.get());
      cut_late_heads();
    }
  }

  // Until libmicrohttpd's next timeout or the next request head falls due.
  int wait_ms() const {
    MHD_UNSIGNED_LONG_LONG daemon_ms = 0;
    std::optional<Clock::duration> wait;
    if (MHD_get_timeout(daemon.get(), &daemon_ms) == MHD_YES)
      wait = std::chrono::milliseconds(daemon_ms);
    const auto now = Clock::now();
    for (const auto& [connection, state] : connections) {
      if (state.awaiting_head)
        wait = std::min(wait.value_or(state.head_due - now), state.head_due - now);
    }
    if (!wait) return -1;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*wait).count();
    return static_cast<int>(std::clamp<decltype(ms)>(ms, 0, 60'000));
  }

  // A client that trickles its request head (however steadily) is cut off
  // at the deadline, so it cannot hold a connection slot for long. The
  // shutdown makes libmicrohttpd see the end of the stream and close the
  // connection itself, in this thread.
  void cut_late_heads() {
    const auto now = Clock::now();
    for (auto& [connection, state] : connections) {
      if (state.awaiting_head && state.head_due <= now) {
        shutdown(state.fd, SHUT_RDWR);
        state.awaiting_head = false;
      }
    }
  }

  // A connection that could not be tracked fails its first request (no state
  // is found for it), which is then answered 500 and closes it.
  static void connection_changed(void* self, MHD_Connection* connection, void**,
                                 MHD_ConnectionNotificationCode code) {
    guarded_callback(
        std::cerr, "tracking a connection",
        [&] { static_cast<Loop*>(self)->track(connection, code); }, [] {});
  }

  static void request_completed(void* self, MHD_Connection* connection, void**,
                                MHD_RequestTerminationCode) {
    guarded_callback(
        std::cerr, "finishing a request",
        [&] { static_cast<Loop*>(self)->await_next_head(connection); }, [] {});
  }

  static MHD_Result answer_request(void* self, MHD_Connection* connection, const char* url,
                                   const char* method, const char*, const char*,
                                   std::size_t* upload_size, void** request_state) {
    auto& loop = *static_cast<Loop*>(self);
    // MHD_NO when a response is already queued: libmicrohttpd then closes the
    // connection.
    return guarded_callback(
        std::cerr, "answering a request",
        [&] { return loop.answer(connection, url, method, upload_size, request_state); },
        [&] {
          return MHD_queue_response(connection, MHD_HTTP_INTERNAL_SERVER_ERROR,
                                    loop.server_error.get());
        });
  }

  void track(MHD_Connection* connection, MHD_ConnectionNotificationCode code) {
    if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
      connections.erase(connection);
      return;
    }
    const int fd =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
    // A small document goes out at once rather than after the delayed ACK.
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    connections.insert_or_assign(
        connection, Connection{.fd = fd, .head_due = Clock::now() + limits.head_deadline});
  }

  // The connection is kept alive: the next request head has its own deadline.
  void await_next_head(MHD_Connection* connection) {
    if (const auto found = connections.find(connection); found != connections.end()) {
      found->second.awaiting_head = true;
      found->second.head_due = Clock::now() + limits.head_deadline;
    }
  }

  MHD_Result answer(MHD_Connection* connection, const char* url, const char* method,
                    std::size_t* upload_size, void** request_state) {
    if (*request_state == nullptr) {
      auto& state = connections.at(connection);
      *request_state = &state;
      state.awaiting_head = false;
      const auto [status, response] = choose_answer(connection, url, method);
      // A refusal goes out at once; libmicrohttpd then skips any body and
      // closes the connection.
      if (status != MHD_HTTP_OK) return MHD_queue_response(connection, status, response);
      state.document = response;
      return MHD_YES;
    }
    auto& state = *static_cast<Connection*>(*request_state);
    if (*upload_size != 0) {
      *upload_size = 0;
      return MHD_YES;
    }
    return MHD_queue_response(connection, MHD_HTTP_OK, state.document);
  }

  // Writes each field into the next slot of a span sized beforehand, so
  // nothing that can throw runs inside libmicrohttpd's iteration.
  struct FieldSlots {
    RequestField* next;
    RequestField* end;
  };

  static MHD_Result collect_field(void* slots, MHD_ValueKind, const char* name,
                                  std::size_t name_size, const char* value,
                                  std::size_t value_size) {
    auto& free = *static_cast<FieldSlots*>(slots);
    if (free.next == free.end) return MHD_NO;
    *free.next++ = {{name, name_size}, {value, value_size}};
    return MHD_YES;
  }

  Answer choose_answer(MHD_Connection* connection, const char* target, const char* method) {
    fields.resize(static_cast<std::size_t>(
        MHD_get_connection_values_n(connection, MHD_HEADER_KIND, nullptr, nullptr)));
    FieldSlots slots{fields.data(), fields.data() + fields.size()};
    MHD_get_connection_values_n(connection, MHD_HEADER_KIND, &Loop::collect_field, &slots);
    if (const auto refusal = request_head_refusal(served, method, target, fields)) {
      return {*refusal, refusals.at(*refusal).get()};
    }
    const char* encodings =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Accept-Encoding");
    return {MHD_HTTP_OK, document(find_document(table, requested_path(target)),
                                  encodings != nullptr && accepts_brotli(encodings))};
  }

  MHD_Response* document(const BundledAsset& asset, bool brotli) {
    auto& cached = documents[static_cast<std::size_t>(&asset - table.entries().data())];
    if (!cached) {
      // A failure here leaves the slot empty, to be tried again next time.
      auto built = std::make_unique<CachedDocument>();
      built->body = decompress(asset);
      built->plain = document_response(asset, built->body, {});
      built->brotli = document_response(
          asset,
          std::string_view(reinterpret_cast<const char*>(asset.brotli.data()), asset.brotli.size()),
          "br");
      cached = std::move(built);
    }
    return brotli ? cached->brotli.get() : cached->plain.get();
  }

  static ResponsePtr document_response(const BundledAsset& asset, std::string_view body,
                                       std::string_view encoding) {
    auto response = response_over(body, asset.content_type);
    MHD_add_response_header(response.get(), "Vary", "Accept-Encoding");
    if (!encoding.empty()) {
      MHD_add_response_header(response.get(), "Content-Encoding", std::string(encoding).c_str());
    }
    for (const auto& field : document_header_fields(asset.content_type)) {
      MHD_add_response_header(response.get(), std::string(field.name).c_str(),
                              std::string(field.value).c_str());
    }
    return response;
  }
};

DocumentServer::DocumentServer(const BundledAssetTable& table, const ListenAddress& address,
                               ServeLimits limits)
    : loop_(std::make_unique<Loop>(table, address, limits)) {}

DocumentServer::~DocumentServer() = default;

std::string DocumentServer::url() const { return loop_->url; }

void DocumentServer::run(std::stop_token stop) { loop_->run(stop); }

namespace {

// Written by the stop handler, in whichever thread the kernel runs it (the
// libraries loaded with the program start threads of their own before main).
int stop_signal_fd = -1;

extern "C" void on_stop_signal(int) {
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = write(stop_signal_fd, &one, sizeof one);
}

// Ctrl+C in the terminal, or a service manager's stop, ends the served mode as
// a finished run rather than killing it: the handler only wakes a waiting
// thread, which turns the signal into a stop request. An interrupt the parent
// set to be ignored (a background job) stays ignored.
class StopOnSignals {
 public:
  StopOnSignals()
      : wake_(opened(eventfd(0, EFD_CLOEXEC), "cannot create the stop signal's wake-up")) {
    waiter_ = std::jthread([this] {
      std::uint64_t count = 0;
      [[maybe_unused]] const auto got = read(wake_.get(), &count, sizeof count);
      requested_.request_stop();
    });
    stop_signal_fd = wake_.get();
    struct sigaction action {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, nullptr, &previous_interrupt_);
    if (previous_interrupt_.sa_handler != SIG_IGN) sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, &previous_terminate_);
  }

  ~StopOnSignals() {
    on_stop_signal(0);  // a run that ended without a signal still wakes the waiter
    waiter_.join();
    sigaction(SIGINT, &previous_interrupt_, nullptr);
    sigaction(SIGTERM, &previous_terminate_, nullptr);
    stop_signal_fd = -1;
  }

  StopOnSignals(const StopOnSignals&) = delete;
  StopOnSignals& operator=(const StopOnSignals&) = delete;

  std::stop_token token() const { return requested_.get_token(); }

 private:
  OwnedFd wake_;
  struct sigaction previous_interrupt_ {};
  struct sigaction previous_terminate_ {};
  std::stop_source requested_;
  std::jthread waiter_;
};

}  // namespace

void serve_documents(const BundledAssetTable& table, const ListenAddress& address,
                     std::ostream& out) {
  const StopOnSignals stop;
  DocumentServer server(table, address);
  out << "Serving Quorvex on " << server.url() << std::endl;
  server.run(stop.token());
}

}  // namespace quorvex
