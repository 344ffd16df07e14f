#include "serve.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <boost/asio/buffer.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/intrusive/list.hpp>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <list>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "documents.hpp"
#include "page_headers.hpp"

namespace quorvex {

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// Bounds what one connection holds: its request head (a long path, many
// header fields) must fit in it, or the request is answered 414 or 431.
constexpr std::size_t kConnectionMemory = 32 * 1024;
constexpr std::size_t kMaxHeaderFields = 100;
// Documents need no request body: a short one (some clients send one with
// GET) is read and dropped, a longer or chunked one is refused unread.
constexpr std::size_t kMaxRequestBody = 4 * 1024;
// Once a request's head is in, its body must arrive and its answer go out
// within this time.
constexpr std::chrono::seconds kExchangeDeadline{30};
// After a closing answer, what the client still sends is read and dropped for
// up to this long and this much, so that closing with unread bytes does not
// reset the connection before the client has read the answer.
constexpr std::chrono::seconds kLingerDeadline{2};
constexpr std::size_t kLingerBytes = 1024 * 1024;

constexpr unsigned code(http::status status) { return static_cast<unsigned>(status); }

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

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The path a request target names, as the checks and the document lookup read
// it: the query cut off, then every "%" followed by two hex digits decoded
// ("%ZZ" stays as it is). Written into `path`, whose storage is reused.
void decode_target(std::string_view target, std::string& path) {
  target = target.substr(0, target.find('?'));
  path.clear();
  for (std::size_t at = 0; at < target.size(); ++at) {
    const int high = target[at] == '%' && at + 2 < target.size() ? hex_digit(target[at + 1]) : -1;
    const int low = high >= 0 ? hex_digit(target[at + 2]) : -1;
    if (low >= 0) {
      path += static_cast<char>(high * 16 + low);
      at += 2;
    } else {
      path += target[at];
    }
  }
}

// "Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n" for the current second, written
// again only when the second changes.
class DateLine {
 public:
  std::string_view now() {
    const std::time_t second = std::time(nullptr);
    if (second != second_) {
      static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed",
                                                        "Thu", "Fri", "Sat"};
      static constexpr std::array<const char*, 12> kMonths{
          "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
      std::tm utc{};
      gmtime_r(&second, &utc);
      const int written =
          std::snprintf(text_.data(), text_.size(), "Date: %s, %02d %s %04d %02d:%02d:%02d GMT\r\n",
                        kDays.at(static_cast<std::size_t>(utc.tm_wday)), utc.tm_mday,
                        kMonths.at(static_cast<std::size_t>(utc.tm_mon)), utc.tm_year + 1900,
                        utc.tm_hour, utc.tm_min, utc.tm_sec);
      size_ = written > 0 ? std::min(static_cast<std::size_t>(written), text_.size() - 1) : 0;
      second_ = second;
    }
    return {text_.data(), size_};
  }

 private:
  std::time_t second_ = -1;
  std::array<char, 48> text_{};
  std::size_t size_ = 0;
};

std::string_view as_std(boost::beast::string_view text) { return {text.data(), text.size()}; }

// Frames one request with Beast's strict parser, which never answers: a head
// it cannot read is an error for the server to refuse. Each field is kept as a
// view into the bytes handed to take(), which stay where they are until the
// head is complete (see ReceiveBuffer); a body is read and dropped.
class RequestParser final : public http::basic_parser<true> {
 public:
  explicit RequestParser(std::vector<RequestField>& fields) : fields_(fields) {
    header_limit(kConnectionMemory);
    // request_head_refusal judges the body's length, after the Host. (An
    // unset limit, boost::none, refuses every body in this Beast.)
    body_limit(std::numeric_limits<std::uint64_t>::max());
    fields_.clear();
  }

  std::size_t take(std::string_view bytes, error_code& error) {
    bytes_ = bytes;
    return put(asio::const_buffer(bytes.data(), bytes.size()), error);
  }

  bool has_request_line() const { return version_ != 0; }
  std::string_view method() const { return method_; }
  std::string_view target() const { return target_; }
  int version() const { return version_; }

 private:
  void on_request_impl(http::verb, boost::beast::string_view method,
                       boost::beast::string_view target, int version, error_code&) override {
    method_ = as_std(method);
    target_ = as_std(target);
    version_ = version;
  }

  void on_response_impl(int, boost::beast::string_view, int, error_code&) override {}

  void on_field_impl(http::field, boost::beast::string_view name, boost::beast::string_view value,
                     error_code& error) override {
    // The parser joins a folded value (obsolete line folding) in scratch space
    // of its own, which the next field overwrites: such a head is refused.
    const std::less<const char*> before;
    if (before(value.data(), bytes_.data()) ||
        before(bytes_.data() + bytes_.size(), value.data() + value.size())) {
      error = http::error::bad_value;
      return;
    }
    fields_.push_back({as_std(name), as_std(value)});
  }

  void on_header_impl(error_code&) override {}
  void on_body_init_impl(const boost::optional<std::uint64_t>&, error_code&) override {}
  std::size_t on_body_impl(boost::beast::string_view body, error_code&) override {
    return body.size();
  }
  void on_chunk_header_impl(std::uint64_t, boost::beast::string_view, error_code&) override {}
  std::size_t on_chunk_body_impl(std::uint64_t, boost::beast::string_view body,
                                 error_code&) override {
    return body.size();
  }
  void on_finish_impl(error_code&) override {}

  std::vector<RequestField>& fields_;
  std::string_view bytes_;
  std::string_view method_;
  std::string_view target_;
  int version_ = 0;
};

// What a connection has received and not yet parsed, in one fixed block. Bytes
// move to the front only where no field's view points into them: before a
// request begins and while its body is read.
class ReceiveBuffer {
 public:
  ReceiveBuffer() : bytes_(std::make_unique<char[]>(kConnectionMemory)) {}

  std::string_view unread() const { return {bytes_.get() + begin_, end_ - begin_}; }
  void consume(std::size_t size) { begin_ += size; }
  asio::mutable_buffer space() { return {bytes_.get() + end_, kConnectionMemory - end_}; }
  void commit(std::size_t size) { end_ += size; }

  void clear() { begin_ = end_ = 0; }

  void compact() {
    std::memmove(bytes_.get(), bytes_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

// An answer's bytes, built once: the status line and header fields but for
// the Date and Connection lines, which each response adds, and the body.
struct Answer {
  std::string head;
  std::string_view body;
};

Answer answer_of(unsigned status, std::string_view content_type,
                 std::span<const HeaderField> fields, std::string_view body) {
  std::string head = "HTTP/1.1 " + std::to_string(status) + " ";
  head += as_std(http::obsolete_reason(static_cast<http::status>(status)));
  head += "\r\nContent-Type: ";
  head += content_type;
  head += "\r\nCache-Control: no-cache\r\nX-Content-Type-Options: nosniff\r\n";
  for (const auto& field : fields) {
    head.append(field.name).append(": ").append(field.value).append("\r\n");
  }
  head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return {std::move(head), body};
}

constexpr std::string_view kText = "text/plain; charset=utf-8";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kClosing = "Connection: close\r\n";
constexpr std::string_view kKeptAlive = "Connection: keep-alive\r\n";

using PhaseHook =
    boost::intrusive::list_base_hook<boost::intrusive::link_mode<boost::intrusive::auto_unlink>>;

struct Connection : PhaseHook {
  explicit Connection(tcp::socket accepted) : socket(std::move(accepted)) {}

  tcp::socket socket;
  ReceiveBuffer received;
  std::vector<RequestField> fields;     // of the request being read
  std::optional<RequestParser> parser;  // the request being read
  Clock::time_point due;                // when its phase's time runs out
  const Answer* answer = nullptr;       // chosen from the head, sent once the body is read
  bool head_only = false;               // the answer to HEAD: no body
  bool keep_alive = false;
  bool expects_continue = false;  // the client waits for leave to send its body
  bool closing = false;           // answered for the last time
  std::array<char, 72> tail{};    // the Date and Connection lines being sent
  std::size_t drained = 0;        // bytes read and dropped after the last answer
  std::list<Connection>::iterator self;
};

// The connections in one phase of an exchange, in the order they entered it:
// each has the same time to leave it, so the first runs out first.
class Phase {
 public:
  explicit Phase(Clock::duration limit) : limit_(limit) {}

  Clock::time_point enter(Connection& connection) {
    connection.unlink();
    connection.due = Clock::now() + limit_;
    members_.push_back(connection);
    return connection.due;
  }

  Connection* first() { return members_.empty() ? nullptr : &members_.front(); }

 private:
  Clock::duration limit_;
  boost::intrusive::list<Connection, boost::intrusive::constant_time_size<false>> members_;
};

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
  if (fields.size() > kMaxHeaderFields) return code(http::status::request_header_fields_too_large);
  const RequestField* host = nullptr;
  const RequestField* length = nullptr;
  bool coded = false;
  for (const auto& field : fields) {
    if (!is_token(field.name)) return code(http::status::bad_request);
    // A second Content-Length (equal or not) or Host is refused, not chosen
    // from: whichever one a reader took, another could take the other.
    const bool names_host = equals_ignoring_case(field.name, "Host");
    if (names_host || equals_ignoring_case(field.name, "Content-Length")) {
      auto& single = names_host ? host : length;
      if (single != nullptr) return code(http::status::bad_request);
      single = &field;
    }
    coded = coded || equals_ignoring_case(field.name, "Transfer-Encoding");
  }
  const auto body_size =
      length != nullptr ? decimal<std::size_t>(trimmed(length->value)) : std::size_t{0};
  if (!body_size) return code(http::status::bad_request);
  // A page reached through another name (DNS rebinding) is refused.
  const auto address = numeric_host(served.host);
  const auto absolute = absolute_form(target);
  if (host == nullptr || !names_server(trimmed(host->value), address, served.port) ||
      (absolute && !(equals_ignoring_case(absolute->scheme, "http") &&
                     names_server(absolute->authority, address, served.port)))) {
    return code(http::status::misdirected_request);
  }
  if (*body_size > kMaxRequestBody || coded) return code(http::status::payload_too_large);
  if (method != "GET" && method != "HEAD") return code(http::status::method_not_allowed);
  if (!target.starts_with('/') && !absolute) return code(http::status::bad_request);
  return std::nullopt;
}

std::string_view requested_path(std::string_view target) {
  const auto absolute = absolute_form(target);
  if (!absolute) return target;
  return absolute->rest.starts_with('/') ? absolute->rest : "/";
}

// Everything runs in the thread that calls run(): one Asio event loop, so the
// handlers, the caches and the sweep for late connections never race. Every
// connection has exactly one operation pending (a read or a write) between
// its handlers.
struct DocumentServer::Loop {
  struct CachedDocument {
    std::string body;  // decompressed, for clients that do not take Brotli
    Answer plain;
    Answer brotli;
  };

  asio::io_context io{1};
  const BundledAssetTable& table;
  const ServeLimits limits;
  ListenAddress served;  // the canonical address and the port bound
  std::string url;
  std::string misdirected_text;
  // By status, the answers to refused requests; each closes the connection.
  std::unordered_map<unsigned, Answer> refusals;
  // By table entry, set on first use once whole. An entry never moves, so the
  // answers can point into its body.
  std::vector<std::unique_ptr<const CachedDocument>> documents;
  DateLine date;
  std::string path;  // the decoded target of the request being checked
  Phase heads;       // awaiting a request head
  Phase exchanges;   // reading a body, answering
  Phase lingers;     // answered for the last time
  std::list<Connection> connections;
  tcp::acceptor acceptor{io};
  bool accepting = false;
  asio::steady_timer sweep{io};
  std::optional<Clock::time_point> sweep_due;

  Loop(const BundledAssetTable& assets, const ListenAddress& address, ServeLimits serve_limits)
      : table(assets),
        limits(serve_limits),
        documents(assets.entries().size()),
        heads(serve_limits.head_deadline),
        exchanges(kExchangeDeadline),
        lingers(kLingerDeadline) {
    const auto numeric = numeric_host(address.host);
    if (!numeric) throw std::runtime_error(address.host + " is not a numeric address");
    // The event loop's own descriptors are open by now. Asio does without a
    // timer descriptor it cannot open, so the socket comes last: a start short
    // of descriptors fails there rather than running on fewer.
    auto listener = listen_socket(*numeric, address.port);
    served = {canonical_text(*numeric), bound_port(listener.get())};
    url = "http://" + url_host(served.host) + ":" + std::to_string(served.port) + "/";

    misdirected_text = "This server answers only for " + url + "\n";
    struct Refusal {
      http::status status;
      std::string_view body;
      std::span<const HeaderField> fields{};
    };
    const HeaderField allow[] = {{"Allow", "GET, HEAD"}};
    for (const auto& [status, body, fields] : {
             Refusal{http::status::bad_request, "The request head is malformed.\n"},
             Refusal{http::status::method_not_allowed, "Only GET and HEAD are answered.\n", allow},
             Refusal{http::status::payload_too_large, "Requests carry no body here.\n"},
             Refusal{http::status::uri_too_long, "The request target is too long.\n"},
             Refusal{http::status::misdirected_request, misdirected_text},
             Refusal{http::status::request_header_fields_too_large,
                     "The request head is too large.\n"},
             // After a failure nothing of the connection's state is trusted again.
             Refusal{http::status::internal_server_error, "The request could not be answered.\n"},
         }) {
      refusals.emplace(code(status), answer_of(code(status), kText, fields, body));
    }

    acceptor.assign(numeric->family == AF_INET6 ? tcp::v6() : tcp::v4(), listener.get());
    listener.release();  // the acceptor owns it now
    accept();
  }

  void run(const std::stop_token& stop) {
    const auto busy = asio::make_work_guard(io);
    const std::stop_callback stop_serving(stop, [this] { io.stop(); });
    io.run();
  }

  void accept() {
    accepting = true;
    acceptor.async_accept([this](const error_code& error, tcp::socket socket) {
      accepting = false;
      if (error == asio::error::operation_aborted) return;
      if (!error) open(std::move(socket));
      resume_accepting();
    });
  }

  // Past the limit, further clients wait in the listen queue until one closes.
  void resume_accepting() {
    if (accepting || connections.size() >= limits.connection_limit) return;
    guarded_callback(
        std::cerr, "accepting connections", [this] { accept(); }, [] {});
  }

  void open(tcp::socket socket) {
    guarded_callback(
        std::cerr, "opening a connection",
        [&] {
          auto& connection = connections.emplace_back(std::move(socket));
          connection.self = std::prev(connections.end());
          // A small document goes out at once rather than after the delayed ACK.
          error_code ignored;
          connection.socket.set_option(tcp::no_delay(true), ignored);
          step(connection, [&] {
            enter(heads, connection);
            advance(connection);
          });
        },
        [] {});
  }

  void close(Connection& connection) {
    connections.erase(connection.self);
    resume_accepting();
  }

  // Runs one step of a connection's exchange. A step that fails is answered
  // 500 (or, once answered for the last time, closed), and the server goes on.
  template <typename Step>
  void step(Connection& connection, Step&& body) {
    guarded_callback(std::cerr, "answering a request", std::forward<Step>(body), [&] {
      run_guarded(
          [&] {
            if (connection.closing) return close(connection);
            refuse(connection, code(http::status::internal_server_error));
          },
          [&](const char*) { close(connection); });
    });
  }

  // Reads the connection's requests off its buffer and answers each, until it
  // needs more bytes or a write is under way.
  void advance(Connection& connection) {
    for (;;) {
      if (!connection.parser) {
        connection.received.compact();
        connection.parser.emplace(connection.fields);
      }
      auto& parser = *connection.parser;
      if (parser.is_done()) return respond(connection);
      const auto unread = connection.received.unread();
      if (unread.empty()) return read(connection);
      const bool had_head = parser.is_header_done();
      error_code error;
      const auto used = parser.take(unread, error);
      if (error == http::error::need_more) {
        connection.received.consume(used);
        return read(connection);
      }
      // A first line without its spaces is no HTTP request: nothing answers it.
      if (error == http::error::bad_method) return close(connection);
      if (error == http::error::header_limit) {
        return refuse(connection,
                      code(parser.has_request_line() ? http::status::request_header_fields_too_large
                                                     : http::status::uri_too_long));
      }
      if (error) return refuse(connection, code(http::status::bad_request));
      if (!had_head && parser.is_header_done()) {
        const auto refusal = choose_answer(connection);
        connection.received.consume(used);
        if (refusal) return refuse(connection, *refusal);
        enter(exchanges, connection);
        const auto remaining = parser.content_length_remaining();
        if (connection.expects_continue && remaining &&
            connection.received.unread().size() < *remaining) {
          return send(connection, asio::buffer(kContinue),
                      [this, &connection] { advance(connection); });
        }
        continue;
      }
      connection.received.consume(used);
    }
  }

  void read(Connection& connection) {
    auto& parser = *connection.parser;
    if (parser.is_header_done()) connection.received.compact();
    const auto space = connection.received.space();
    // The parser counts only the head's bytes it has not yet taken.
    if (space.size() == 0) {
      return refuse(connection,
                    code(parser.has_request_line() ? http::status::request_header_fields_too_large
                                                   : http::status::uri_too_long));
    }
    connection.socket.async_read_some(
        space, [this, &connection](const error_code& error, std::size_t size) {
          if (error || !connection.socket.is_open()) return close(connection);
          connection.received.commit(size);
          step(connection, [&] { advance(connection); });
        });
  }

  // The answer to the head just parsed, or the status it is refused with.
  std::optional<unsigned> choose_answer(Connection& connection) {
    const auto& parser = *connection.parser;
    connection.head_only = parser.method() == "HEAD";
    decode_target(parser.target(), path);
    if (const auto refusal =
            request_head_refusal(served, parser.method(), path, connection.fields)) {
      return refusal;
    }
    std::string_view encodings;
    bool found_encodings = false;
    connection.expects_continue = false;
    for (const auto& field : connection.fields) {
      if (!found_encodings && equals_ignoring_case(field.name, "Accept-Encoding")) {
        encodings = field.value;
        found_encodings = true;
      }
      if (equals_ignoring_case(field.name, "Expect") &&
          equals_ignoring_case(field.value, "100-continue")) {
        connection.expects_continue = parser.version() >= 11;
      }
    }
    connection.keep_alive = parser.keep_alive();
    connection.answer =
        &document(find_document(table, requested_path(path)), accepts_brotli(encodings));
    return std::nullopt;
  }

  // Answers and closes: nothing after the head is read as a request.
  void refuse(Connection& connection, unsigned status) {
    const auto& parser = connection.parser;
    connection.head_only = parser && parser->has_request_line() && parser->method() == "HEAD";
    connection.keep_alive = false;
    connection.answer = &refusals.at(status);
    respond(connection);
  }

  void respond(Connection& connection) {
    const auto& answer = *connection.answer;
    std::string_view connection_line = kClosing;
    if (connection.keep_alive) {
      connection_line = connection.parser->version() >= 11 ? std::string_view{} : kKeptAlive;
    } else {
      connection.closing = true;
      enter(lingers, connection);
    }
    auto* end = connection.tail.data();
    for (const auto part : {date.now(), connection_line, std::string_view("\r\n")}) {
      end = std::ranges::copy(part, end).out;
    }
    const std::string_view body = connection.head_only ? std::string_view{} : answer.body;
    const std::array buffers{
        asio::const_buffer(answer.head.data(), answer.head.size()),
        asio::const_buffer(connection.tail.data(),
                           static_cast<std::size_t>(end - connection.tail.data())),
        asio::const_buffer(body.data(), body.size())};
    send(connection, buffers, [this, &connection] {
      if (connection.closing) return linger(connection);
      connection.parser.reset();
      connection.answer = nullptr;
      enter(heads, connection);
      advance(connection);
    });
  }

  template <typename Buffers, typename Then>
  void send(Connection& connection, const Buffers& buffers, Then then) {
    asio::async_write(connection.socket, buffers,
                      [this, &connection, then](const error_code& error, std::size_t) {
                        if (error || !connection.socket.is_open()) return close(connection);
                        step(connection, then);
                      });
  }

  // Nothing more is sent; what the client still sends is dropped until it
  // closes, so the last answer is not lost to a reset.
  void linger(Connection& connection) {
    error_code ignored;
    connection.socket.shutdown(tcp::socket::shutdown_send, ignored);
    drain(connection);
  }

  void drain(Connection& connection) {
    connection.received.clear();
    connection.socket.async_read_some(
        connection.received.space(),
        [this, &connection](const error_code& error, std::size_t size) {
          connection.drained += size;
          if (error || !connection.socket.is_open() || connection.drained > kLingerBytes) {
            return close(connection);
          }
          step(connection, [&] { drain(connection); });
        });
  }

  void enter(Phase& phase, Connection& connection) {
    const auto due = phase.enter(connection);
    if (!sweep_due || due < *sweep_due) arm(due);
  }

  void arm(Clock::time_point due) {
    sweep_due = due;
    sweep.expires_at(due);
    sweep.async_wait([this](const error_code& error) {
      if (error == asio::error::operation_aborted) return;
      sweep_due.reset();
      cut_late();
    });
  }

  // A client that trickles its request head (however steadily), sends its
  // body or reads its answer too slowly is cut off when its phase's time runs
  // out, so it cannot hold a connection for long. Closing the socket ends the
  // operation pending on it, whose handler then drops the connection.
  void cut_late() {
    const auto now = Clock::now();
    std::optional<Clock::time_point> next;
    for (auto* phase : {&heads, &exchanges, &lingers}) {
      while (auto* late = phase->first()) {
        if (late->due > now) {
          next = std::min(next.value_or(late->due), late->due);
          break;
        }
        late->unlink();
        error_code ignored;
        late->socket.close(ignored);
      }
    }
    if (next) arm(*next);
  }

  const Answer& document(const BundledAsset& asset, bool brotli) {
    auto& cached = documents[static_cast<std::size_t>(&asset - table.entries().data())];
    if (!cached) {
      // A failure here leaves the slot empty, to be tried again next time.
      auto built = std::make_unique<CachedDocument>();
      built->body = decompress(asset);
      built->plain = document_answer(asset, built->body, {});
      built->brotli = document_answer(
          asset,
          std::string_view(reinterpret_cast<const char*>(asset.brotli.data()), asset.brotli.size()),
          "br");
      cached = std::move(built);
    }
    return brotli ? cached->brotli : cached->plain;
  }

  static Answer document_answer(const BundledAsset& asset, std::string_view body,
                                std::string_view encoding) {
    std::vector<HeaderField> fields{{"Vary", "Accept-Encoding"}};
    if (!encoding.empty()) fields.push_back({"Content-Encoding", encoding});
    for (const auto& field : document_header_fields(asset.content_type)) fields.push_back(field);
    return answer_of(code(http::status::ok), asset.content_type, fields, body);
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
