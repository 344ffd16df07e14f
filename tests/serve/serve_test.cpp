// `quorvex --serve` as a client on loopback sees it: a real process spoken to
// over raw sockets, with the abuse a local web page or program could try.

#include "serve.hpp"

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "assets.hpp"
#include "loopback.hpp"
#include "read_file.hpp"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using quorvex::loopback::read_all;
using quorvex::loopback::send_text;
using quorvex::test::read_file;

struct Process {
  pid_t pid;
  int out;  // its standard output
  int err;  // its standard error
};

// `interrupt`: how the server starts out treating SIGINT. A terminal's job
// takes it by default; a background job of a script starts with it ignored.
Process spawn_quorvex(const std::string& address, void (*interrupt)(int) = SIG_DFL) {
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGINT, interrupt);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    for (const int fd : {out[0], out[1], err[0], err[1]}) close(fd);
    execl(QUORVEX_EXECUTABLE, QUORVEX_EXECUTABLE, "--serve", address.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  return {pid, out[0], err[0]};
}

int connect_to(std::uint16_t port, int family = AF_INET) {
  const int fd = quorvex::loopback::connect_to(port, family);
  // A server that waits instead of answering fails the read, not the clock.
  const timeval timeout{3, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  return fd;
}

struct Response {
  int status = 0;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;

  std::optional<std::string> header(const std::string& name) const {
    const auto found = headers.find(name);
    if (found == headers.end()) return std::nullopt;
    return found->second;
  }
};

void PrintTo(const Response& response, std::ostream* out) {
  *out << "a response with status " << response.status;
}

// Reads responses off one connection, which may carry several.
class Reader {
 public:
  explicit Reader(int fd) : fd_(fd) {}

  // The next response, or nothing when the connection ends (or stalls)
  // before one is complete. `head_only`: the answer to a HEAD request.
  std::optional<Response> next(bool head_only = false) {
    std::size_t head_end = 0;
    while ((head_end = buffer_.find("\r\n\r\n")) == std::string::npos) {
      if (!fill()) return std::nullopt;
    }
    Response response;
    std::istringstream head(buffer_.substr(0, head_end));
    std::string line;
    std::getline(head, line);
    if (line.size() < 12) return std::nullopt;
    response.status = std::stoi(line.substr(9, 3));
    while (std::getline(head, line)) {
      const auto colon = line.find(':');
      auto name = line.substr(0, colon);
      std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
      auto value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(' '));
      if (!value.empty() && value.back() == '\r') value.pop_back();
      response.headers[name] = value;
    }
    buffer_.erase(0, head_end + 4);
    const auto length = head_only ? 0 : std::stoul(response.header("content-length").value_or("0"));
    while (buffer_.size() < length) {
      if (!fill()) return std::nullopt;
    }
    response.body = buffer_.substr(0, length);
    buffer_.erase(0, length);
    return response;
  }

  // Whether the server closed the connection (rather than stalling).
  bool closed() {
    while (fill()) {
    }
    return errno_ == 0 || errno_ == ECONNRESET;
  }

 private:
  bool fill() {
    char chunk[65536];
    const auto got = read(fd_, chunk, sizeof chunk);
    if (got <= 0) {
      errno_ = got < 0 ? errno : 0;
      return false;
    }
    buffer_.append(chunk, static_cast<size_t>(got));
    return true;
  }

  int fd_;
  int errno_ = 0;
  std::string buffer_;
};

std::string script_path() {
  for (const auto& asset : quorvex::bundled_assets().entries()) {
    if (asset.path.ends_with(".js")) return std::string(asset.path);
  }
  return {};
}

std::string stored_brotli(std::string_view path) {
  const auto* asset = quorvex::bundled_assets().find(path);
  return {reinterpret_cast<const char*>(asset->brotli.data()), asset->brotli.size()};
}

const std::string kPage = read_file(fs::path(QUORVEX_UI_DIST) / "index.html");

void stop(const Process& server) {
  kill(server.pid, SIGTERM);
  waitpid(server.pid, nullptr, 0);
  close(server.out);
  close(server.err);
}

class Serve : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = spawn_quorvex("127.0.0.1:0");
    const auto line = quorvex::loopback::read_line(server_.out);
    ASSERT_TRUE(line.starts_with("Serving Quorvex on http://127.0.0.1:")) << line;
    port_ = quorvex::loopback::port_of(line);
  }

  static void TearDownTestSuite() { stop(server_); }

  static std::string host() { return "127.0.0.1:" + std::to_string(port_); }

  static std::string get(const std::string& path, const std::string& fields = "") {
    return "GET " + path + " HTTP/1.1\r\nHost: " + host() + "\r\n" + fields + "\r\n";
  }

  // Sends `request` on a new connection and reads the one response.
  static std::optional<Response> exchange(const std::string& request, bool head_only = false) {
    const int fd = connect_to(port_);
    send_text(fd, request);
    auto response = Reader(fd).next(head_only);
    close(fd);
    return response;
  }

  static inline Process server_{};
  static inline std::uint16_t port_ = 0;
};

struct Refusal {
  const char* name;
  std::string (*request)(const std::string& host);
  int status;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class Refusals : public Serve, public testing::WithParamInterface<Refusal> {};

// Each request is answered at once with its status, by the server's own
// answer, and the connection then closes: nothing is read beyond the request
// head, so no second request smuggled in after it is answered.
TEST_P(Refusals, AreAnsweredAtOnce) {
  const auto& refusal = GetParam();
  const int fd = connect_to(port_);
  send_text(fd, refusal.request(host()));
  Reader reader(fd);
  const auto response = reader.next();
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->status, refusal.status);
  EXPECT_EQ(response->header("x-content-type-options"), "nosniff");
  EXPECT_EQ(response->body.find("HTTP/"), std::string::npos) << "an answer inside the body";
  EXPECT_EQ(response->header("content-security-policy"), std::nullopt);
  if (refusal.status == 405) {
    EXPECT_EQ(response->header("allow"), "GET, HEAD");
  }
  EXPECT_EQ(reader.next(), std::nullopt) << "a second response";
  EXPECT_TRUE(reader.closed());
  close(fd);
}

std::string with_fields(const std::string& host, const std::string& fields) {
  return "GET / HTTP/1.1\r\nHost: " + host + "\r\n" + fields + "\r\n";
}

std::string get_logo(const std::string& host) {
  return "GET /logo.svg HTTP/1.1\r\nHost: " + host + "\r\n\r\n";
}

// A request head whose body, `fields` taken one way, is a second request.
std::string smuggling(const std::string& host, const std::string& fields) {
  const auto second = get_logo(host);
  const auto length = std::to_string(second.size());
  std::string head = fields;
  head.replace(head.find("LENGTH"), 6, length);
  return with_fields(host, head) + second;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, Refusals,
    testing::Values(
        Refusal{"Post",
                [](const std::string& host) {
                  return "POST / HTTP/1.1\r\nHost: " + host + "\r\nContent-Length: 0\r\n\r\n";
                },
                405},
        Refusal{"Put",
                [](const std::string& host) {
                  return "PUT /index.html HTTP/1.1\r\nHost: " + host + "\r\n\r\n";
                },
                405},
        Refusal{"Delete",
                [](const std::string& host) {
                  return "DELETE / HTTP/1.1\r\nHost: " + host + "\r\n\r\n";
                },
                405},
        Refusal{"GibibyteBody",
                [](const std::string& host) {
                  return "POST / HTTP/1.1\r\nHost: " + host +
                         "\r\nContent-Length: 1073741824\r\n\r\n" + std::string(65536, 'x');
                },
                413},
        Refusal{"BodyOverFourKibibytes",
                [](const std::string& host) {
                  return with_fields(host, "Content-Length: 5000\r\n") + std::string(5000, 'x');
                },
                413},
        Refusal{"ChunkedBody",
                [](const std::string& host) {
                  return with_fields(host, "Transfer-Encoding: chunked\r\n") + "4\r\nabcd\r\n";
                },
                413},
        Refusal{"TwoDifferentContentLengths",
                [](const std::string& host) {
                  return smuggling(host, "Content-Length: 0\r\nContent-Length: LENGTH\r\n");
                },
                400},
        Refusal{"TheSameContentLengthTwice",
                [](const std::string& host) {
                  return with_fields(host, "Content-Length: 5\r\nContent-Length: 5\r\n") + "hello";
                },
                400},
        Refusal{"SpaceBeforeTheColon",
                [](const std::string& host) {
                  return with_fields(host, "Transfer-Encoding : chunked\r\n") +
                         "4\r\nabcd\r\n0\r\n\r\n";
                },
                400},
        Refusal{
            "TabBeforeTheColon",
            [](const std::string& host) { return smuggling(host, "Content-Length\t: LENGTH\r\n"); },
            400},
        Refusal{"TwoHosts",
                [](const std::string& host) { return with_fields(host, "Host: evil.example\r\n"); },
                400},
        Refusal{"AbsoluteFormNamingAnotherHost",
                [](const std::string& host) {
                  return "GET http://evil.example/ HTTP/1.1\r\nHost: " + host + "\r\n\r\n";
                },
                421},
        Refusal{"AbsoluteFormWithAnotherScheme",
                [](const std::string& host) {
                  return "GET https://" + host + "/ HTTP/1.1\r\nHost: " + host + "\r\n\r\n";
                },
                421},
        Refusal{"TargetWithoutALeadingSlash",
                [](const std::string& host) {
                  return "GET logo.svg HTTP/1.1\r\nHost: " + host + "\r\n\r\n";
                },
                400},
        Refusal{"ThreeHundredHeaderLines",
                [](const std::string& host) {
                  std::string fields;
                  for (int line = 0; line < 300; ++line) {
                    fields += "X-Line-" + std::to_string(line) + ": 1\r\n";
                  }
                  return with_fields(host, fields);
                },
                431},
        Refusal{"HundredKilobyteHeader",
                [](const std::string& host) {
                  return with_fields(host, "X-Big: " + std::string(100'000, 'a') + "\r\n");
                },
                431},
        Refusal{"OtherHost", [](const std::string&) { return with_fields("evil.example", ""); },
                421},
        Refusal{"OtherPort", [](const std::string&) { return with_fields("127.0.0.1:1", ""); },
                421},
        Refusal{"NoHost", [](const std::string&) { return std::string("GET / HTTP/1.0\r\n\r\n"); },
                421},
        Refusal{
            "UnknownProtocol",
            [](const std::string& host) { return "GET / FOO/1.1\r\nHost: " + host + "\r\n\r\n"; },
            400},
        Refusal{"TrailingWordOnTheRequestLine",
                [](const std::string& host) {
                  return "GET / HTTP/1.1 extra\r\nHost: " + host + "\r\n\r\n";
                },
                400},
        // Heads whose framing a lenient reader takes one way and a strict one
        // another: each is refused once, and what follows it is never answered.
        Refusal{"ContentLengthWithATrailingLetter",
                [](const std::string& host) {
                  return with_fields(host, "Content-Length: 5t\r\n") + "hello";
                },
                400},
        Refusal{"ContentLengthThatIsNoNumber",
                [](const std::string& host) {
                  return with_fields(host, "Content-Length: x\r\n") + get_logo(host);
                },
                400},
        Refusal{"ContentLengthPastSixtyFourBits",
                [](const std::string& host) {
                  return with_fields(host, "Content-Length: " + std::string(20, '9') + "\r\n");
                },
                400},
        Refusal{"ContentLengthListingTheSameLengthTwice",
                [](const std::string& host) {
                  return with_fields(host, "Content-Length: 5, 5\r\n") + "hello";
                },
                400},
        Refusal{"HeaderLineStartingWithNul",
                [](const std::string& host) {
                  return with_fields(host, std::string("\0X-Smuggled: 1\r\n", 16)) + get_logo(host);
                },
                400},
        Refusal{"FieldWithAnEmptyName",
                [](const std::string& host) {
                  return with_fields(host, ": smuggled\r\n") + get_logo(host);
                },
                400},
        Refusal{"FoldedFieldValue",
                [](const std::string& host) {
                  return with_fields(host, "X-Folded: a\r\n b\r\n") + get_logo(host);
                },
                400},
        Refusal{"BareLineFeeds",
                [](const std::string& host) {
                  return "GET / HTTP/1.1\nHost: " + host + "\n\n" + get_logo(host);
                },
                400}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Serve, ClosesARequestLineWithoutSpacesAtOnce) {
  const int fd = connect_to(port_);
  send_text(fd, "GARBAGE\r\n\r\n");
  Reader reader(fd);
  EXPECT_EQ(reader.next(), std::nullopt);
  EXPECT_TRUE(reader.closed());
  close(fd);
}

TEST_F(Serve, SendsStoredBrotliBytesAsTheyAreToClientsThatTakeThem) {
  for (const auto& path : {std::string("/index.html"), script_path()}) {
    const auto response = exchange(get(path, "Accept-Encoding: gzip, deflate, br\r\n"));
    ASSERT_TRUE(response.has_value()) << path;
    EXPECT_EQ(response->status, 200) << path;
    EXPECT_EQ(response->header("content-encoding"), "br") << path;
    EXPECT_EQ(response->header("vary"), "Accept-Encoding") << path;
    EXPECT_EQ(response->body, stored_brotli(path)) << path;
  }
}

TEST_F(Serve, SendsTheDecompressedFileToOtherClients) {
  const auto script = script_path();
  const auto script_file = read_file(fs::path(QUORVEX_UI_DIST) / script.substr(1));
  for (const auto* accept : {"", "Accept-Encoding: gzip\r\n", "Accept-Encoding: br;q=0, gzip\r\n",
                             "Accept-Encoding: *, br;q=0.0\r\n", "Accept-Encoding: identity\r\n"}) {
    const auto response = exchange(get(script, accept));
    ASSERT_TRUE(response.has_value()) << accept;
    EXPECT_EQ(response->status, 200) << accept;
    EXPECT_EQ(response->header("content-encoding"), std::nullopt) << accept;
    EXPECT_EQ(response->header("content-type"), "text/javascript; charset=utf-8");
    EXPECT_EQ(response->body, script_file) << accept;
  }
}

TEST_F(Serve, AnswersPathsThatNameNoDocumentWithThePage) {
  for (const auto& path : {std::string("/calc/%0a"), std::string("/calc/%00"),
                           std::string("/calc/%ZZ"), std::string("/calc/bmi?x=%0d%0a#top"),
                           std::string("/assets/") + std::string(20'000, 'a')}) {
    const auto response = exchange(get(path));
    ASSERT_TRUE(response.has_value()) << path.substr(0, 40);
    EXPECT_EQ(response->status, 200) << path.substr(0, 40);
    EXPECT_EQ(response->body, kPage) << path.substr(0, 40);
  }
}

TEST_F(Serve, IgnoresRangesAndSendsTheWholeDocument) {
  std::string parts = "0-";
  for (int part = 1; part < 2700; ++part) parts += ",0-";
  const auto response = exchange(get("/", "Range: bytes=" + parts + "\r\n"));
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(response->body, kPage);
}

TEST_F(Serve, AcceptsLocalhostAsTheHost) {
  const auto response =
      exchange("GET /calc/bmi HTTP/1.1\r\nHost: LocalHost:" + std::to_string(port_) + "\r\n\r\n");
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(response->body, kPage);
}

bool has_ipv6_loopback() {
  const int fd = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in6 address{};
  address.sin6_family = AF_INET6;
  address.sin6_addr = in6addr_loopback;
  const bool bound =
      fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) close(fd);
  return bound;
}

// However the IPv6 loopback address was written, the server prints the form
// a browser writes, and answers the Host field a browser then sends.
TEST(ServedAddress, IsPrintedInItsCanonicalForm) {
  if (!has_ipv6_loopback()) GTEST_SKIP() << "no IPv6 loopback address here";
  for (const auto* form : {"[::1]:0", "[0::1]:0", "[0:0:0:0:0:0:0:1]:0", "[::0001]:0"}) {
    const auto server = spawn_quorvex(form);
    const auto line = quorvex::loopback::read_line(server.out);
    const auto port = quorvex::loopback::port_of(line);
    EXPECT_EQ(line, "Serving Quorvex on http://[::1]:" + std::to_string(port) + "/") << form;
    stop(server);
  }
}

struct HostCase {
  const char* name;
  bool ipv6;           // asked of the server started as [0::1]:0, else of 127.0.0.1:0
  const char* target;  // PORT stands for the port the server bound
  const char* host;
  int status;  // 200: the logo is served
};

void PrintTo(const HostCase& host_case, std::ostream* out) { *out << host_case.name; }

std::string with_port(std::string text, std::uint16_t port) {
  for (auto at = text.find("PORT"); at != std::string::npos; at = text.find("PORT", at)) {
    text.replace(at, 4, std::to_string(port));
  }
  return text;
}

// The Host field and the authority of an absolute-form target name this
// server by its address, whatever text writes it, or as localhost.
class HostForms : public Serve, public testing::WithParamInterface<HostCase> {
 protected:
  static void SetUpTestSuite() {
    Serve::SetUpTestSuite();
    if (!has_ipv6_loopback()) return;
    ipv6_server_ = spawn_quorvex("[0::1]:0");
    ipv6_port_ = quorvex::loopback::port_of(quorvex::loopback::read_line(ipv6_server_.out));
  }

  static void TearDownTestSuite() {
    Serve::TearDownTestSuite();
    if (ipv6_port_ != 0) stop(ipv6_server_);
  }

  static inline Process ipv6_server_{};
  static inline std::uint16_t ipv6_port_ = 0;
};

TEST_P(HostForms, AreComparedAsAddresses) {
  const auto& host_case = GetParam();
  if (host_case.ipv6 && ipv6_port_ == 0) GTEST_SKIP() << "no IPv6 loopback address here";
  const auto port = host_case.ipv6 ? ipv6_port_ : port_;
  const int fd = connect_to(port, host_case.ipv6 ? AF_INET6 : AF_INET);
  send_text(fd, "GET " + with_port(host_case.target, port) +
                    " HTTP/1.1\r\nHost: " + with_port(host_case.host, port) + "\r\n\r\n");
  const auto response = Reader(fd).next();
  close(fd);
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->status, host_case.status);
  if (host_case.status == 200) {
    EXPECT_EQ(response->body, read_file(fs::path(QUORVEX_UI_DIST) / "logo.svg"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, HostForms,
    testing::Values(HostCase{"Ipv4", false, "/logo.svg", "127.0.0.1:PORT", 200},
                    HostCase{"OtherLoopbackAddress", false, "/logo.svg", "127.0.0.2:PORT", 421},
                    HostCase{"Ipv6OnAnIpv4Server", false, "/logo.svg", "[::1]:PORT", 421},
                    HostCase{"NoPort", false, "/logo.svg", "127.0.0.1", 421},
                    HostCase{"TextAfterThePort", false, "/logo.svg", "127.0.0.1:PORT@evil.example",
                             421},
                    HostCase{"AbsoluteFormNamingThisServer", false,
                             "http://127.0.0.1:PORT/logo.svg", "127.0.0.1:PORT", 200},
                    HostCase{"AbsoluteFormAsLocalhostInCapitals", false,
                             "HTTP://LOCALHOST:PORT/logo.svg", "localhost:PORT", 200},
                    HostCase{"AbsoluteFormOnAnotherPort", false, "http://127.0.0.1:1/logo.svg",
                             "127.0.0.1:PORT", 421},
                    HostCase{"AbsoluteFormWithUserInfo", false,
                             "http://evil.example@127.0.0.1:PORT/logo.svg", "127.0.0.1:PORT", 421},
                    HostCase{"Ipv6AsABrowserWritesIt", true, "/logo.svg", "[::1]:PORT", 200},
                    HostCase{"Ipv6AsTheServerWasStarted", true, "/logo.svg", "[0::1]:PORT", 200},
                    HostCase{"Ipv6InFull", true, "/logo.svg", "[0:0:0:0:0:0:0:1]:PORT", 200},
                    HostCase{"Ipv6WithLeadingZeros", true, "/logo.svg", "[::0001]:PORT", 200},
                    HostCase{"LocalhostOnAnIpv6Server", true, "/logo.svg", "LocalHost:PORT", 200},
                    HostCase{"OtherIpv6Address", true, "/logo.svg", "[::2]:PORT", 421},
                    HostCase{"Ipv4OnAnIpv6Server", true, "/logo.svg", "127.0.0.1:PORT", 421},
                    HostCase{"Ipv6WithoutBrackets", true, "/logo.svg", "::1:PORT", 421},
                    HostCase{"Ipv6WithoutAPort", true, "/logo.svg", "[::1]", 421},
                    HostCase{"Ipv6AbsoluteFormNamingThisServer", true,
                             "http://[0:0::1]:PORT/logo.svg", "[::1]:PORT", 200},
                    HostCase{"Ipv6AbsoluteFormNamingAnotherAddress", true,
                             "http://[::2]:PORT/logo.svg", "[::1]:PORT", 421}),
    [](const auto& info) { return std::string(info.param.name); });

// Port 80 is the one a URL may leave out; a test cannot count on binding it.
TEST(RequestHeadRefusal, TakesAHostWithoutAPortOnlyOnPort80) {
  struct Case {
    quorvex::ListenAddress served;
    std::string_view host;
    std::optional<unsigned> refusal;
  };
  for (const auto& [served, host, refusal] : {
           Case{{"127.0.0.1", 80}, "127.0.0.1", std::nullopt},
           Case{{"127.0.0.1", 80}, "localhost", std::nullopt},
           Case{{"127.0.0.1", 80}, "127.0.0.1:80", std::nullopt},
           Case{{"::1", 80}, "[0::1]", std::nullopt},
           Case{{"127.0.0.1", 8080}, "127.0.0.1", 421U},
           Case{{"127.0.0.1", 80}, "127.0.0.1:", 421U},
       }) {
    const quorvex::RequestField fields[] = {{"Host", host}};
    EXPECT_EQ(quorvex::request_head_refusal(served, "GET", "/", fields), refusal)
        << host << " on port " << served.port;
  }
}

TEST_F(Serve, IgnoresAShortBodyOnAGet) {
  const int fd = connect_to(port_);
  send_text(fd, get("/logo.svg", "Content-Length: 5\r\n") + "hello" + get("/logo.svg"));
  Reader reader(fd);
  for (int round = 0; round < 2; ++round) {
    const auto response = reader.next();
    ASSERT_TRUE(response.has_value()) << round;
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, read_file(fs::path(QUORVEX_UI_DIST) / "logo.svg"));
  }
  close(fd);
}

TEST_F(Serve, AnswersHeadWithTheHeadersOfTheGet) {
  const int fd = connect_to(port_);
  send_text(fd, "HEAD /calc/bmi HTTP/1.1\r\nHost: " + host() + "\r\n\r\n" + get("/favicon.svg"));
  Reader reader(fd);
  const auto head = reader.next(true);
  ASSERT_TRUE(head.has_value());
  EXPECT_EQ(head->status, 200);
  EXPECT_EQ(head->header("content-length"), std::to_string(kPage.size()));
  EXPECT_EQ(head->header("content-type"), "text/html; charset=utf-8");
  // No body went out: the next response follows the head directly.
  const auto next = reader.next();
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->body, read_file(fs::path(QUORVEX_UI_DIST) / "favicon.svg"));
  close(fd);
}

TEST_F(Serve, PutsThePagePolicyOnThePageDocumentOnly) {
  for (const auto& path :
       {std::string("/"), std::string("/calc/sofa"), script_path(), std::string("/logo.svg")}) {
    for (const auto* accept : {"", "Accept-Encoding: br\r\n"}) {
      const auto response = exchange(get(path, accept));
      ASSERT_TRUE(response.has_value()) << path;
      const bool page = response->header("content-type") == "text/html; charset=utf-8";
      EXPECT_EQ(page, path == "/" || path == "/calc/sofa") << path;
      const auto policy = response->header("content-security-policy");
      EXPECT_EQ(policy.has_value(), page) << path;
      if (page) {
        EXPECT_NE(policy->find("script-src 'self';"), std::string::npos);
        EXPECT_NE(policy->find("frame-ancestors 'none'"), std::string::npos);
        EXPECT_EQ(response->header("x-frame-options"), "DENY");
      } else {
        EXPECT_EQ(response->header("x-frame-options"), std::nullopt) << path;
      }
      EXPECT_EQ(response->header("x-content-type-options"), "nosniff") << path;
      EXPECT_EQ(response->header("cache-control"), "no-cache") << path;
    }
  }
}

TEST_F(Serve, AnswersPipelinedRequestsInOrderOnAKeptConnection) {
  const int fd = connect_to(port_);
  Reader reader(fd);
  send_text(fd, get("/logo.svg") + get("/calc/bmi") + get("/favicon.svg"));
  const auto logo = reader.next();
  const auto page = reader.next();
  const auto icon = reader.next();
  ASSERT_TRUE(logo && page && icon);
  EXPECT_EQ(logo->body, read_file(fs::path(QUORVEX_UI_DIST) / "logo.svg"));
  EXPECT_EQ(page->body, kPage);
  EXPECT_EQ(icon->body, read_file(fs::path(QUORVEX_UI_DIST) / "favicon.svg"));

  // The connection stays open however many requests it carries.
  for (int round = 0; round < 20; ++round) {
    send_text(fd, get("/favicon.svg"));
    const auto response = reader.next();
    ASSERT_TRUE(response.has_value()) << round;
    EXPECT_EQ(response->status, 200);
  }
  close(fd);
}

// A connection stays open after an answer unless the client asks to close it,
// or speaks HTTP/1.0 without asking to keep it.
TEST_F(Serve, ClosesAfterTheAnswerOnlyWhereTheClientAsks) {
  struct Case {
    const char* name;
    std::string request;
    std::optional<std::string> connection;  // the answer's Connection field, in lower case
    bool kept;
  };
  const Case cases[] = {
      {"HTTP/1.1", get("/favicon.svg"), std::nullopt, true},
      {"HTTP/1.1 asking to close", get("/favicon.svg", "Connection: close\r\n"), "close", false},
      {"HTTP/1.0", "GET /favicon.svg HTTP/1.0\r\nHost: " + host() + "\r\n\r\n", "close", false},
      {"HTTP/1.0 asking to keep",
       "GET /favicon.svg HTTP/1.0\r\nHost: " + host() + "\r\nConnection: keep-alive\r\n\r\n",
       "keep-alive", true},
  };
  for (const auto& [name, request, connection, kept] : cases) {
    const int fd = connect_to(port_);
    Reader reader(fd);
    send_text(fd, request);
    const auto response = reader.next();
    ASSERT_TRUE(response.has_value()) << name;
    EXPECT_EQ(response->status, 200) << name;
    auto field = response->header("connection");
    if (field)
      std::ranges::transform(*field, field->begin(),
                             [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(field, connection) << name;
    if (kept) {
      send_text(fd, get("/favicon.svg"));
      const auto next = reader.next();
      ASSERT_TRUE(next.has_value()) << name;
      EXPECT_EQ(next->status, 200) << name;
    } else {
      EXPECT_TRUE(reader.closed()) << name;
    }
    close(fd);
  }
}

// A client that asks leave to send its body (Expect: 100-continue) gets it
// once its head is accepted; a refused one gets only the refusal.
TEST_F(Serve, LetsAClientSendItsBodyOnceItsHeadIsAccepted) {
  const int fd = connect_to(port_);
  Reader reader(fd);
  send_text(fd, get("/logo.svg", "Expect: 100-continue\r\nContent-Length: 5\r\n"));
  const auto go_ahead = reader.next();
  ASSERT_TRUE(go_ahead.has_value());
  EXPECT_EQ(go_ahead->status, 100);
  send_text(fd, "hello");
  const auto response = reader.next();
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(response->body, read_file(fs::path(QUORVEX_UI_DIST) / "logo.svg"));
  close(fd);

  const int refused = connect_to(port_);
  send_text(refused, "POST / HTTP/1.1\r\nHost: " + host() +
                         "\r\nExpect: 100-continue\r\nContent-Length: 5\r\n\r\n");
  Reader refusal(refused);
  const auto answer = refusal.next();
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->status, 405);
  EXPECT_TRUE(refusal.closed());
  close(refused);
}

TEST_F(Serve, DecodesPercentEscapesInThePathBeforeTheQuery) {
  const auto logo = read_file(fs::path(QUORVEX_UI_DIST) / "logo.svg");
  const std::pair<const char*, bool> cases[] = {
      {"/%6Cogo.svg", true},    {"/logo%2esvg", true},   {"/lo%67o.svg?q=%41", true},
      {"/logo.svg?%2Fx", true}, {"/%ZZlogo.svg", false}, {"/logo.svg%4", false},
      {"/%2Flogo.svg", false},
  };
  for (const auto& [path, is_logo] : cases) {
    const auto response = exchange(get(path));
    ASSERT_TRUE(response.has_value()) << path;
    EXPECT_EQ(response->status, 200) << path;
    EXPECT_EQ(response->body, is_logo ? logo : kPage) << path;
  }
}

// The answer to a HEAD request never carries a body, a refusal's included.
TEST_F(Serve, RefusesAHeadRequestWithTheHeadAlone) {
  const int fd = connect_to(port_);
  send_text(fd, "HEAD / HTTP/1.1\r\nHost: evil.example\r\n\r\n");
  const auto answer = read_all(fd);
  close(fd);
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 421 ")) << answer;
  EXPECT_TRUE(answer.ends_with("\r\n\r\n")) << answer;
}

TEST_F(Serve, ServesOthersWhileSlowClientsTrickleTheirHeads) {
  std::vector<int> slow;
  for (int client = 0; client < 20; ++client) {
    slow.push_back(connect_to(port_));
    send_text(slow.back(), "GET / HTTP/1.1\r\nHost: " + host() + "\r\n");
  }
  for (int round = 0; round < 3; ++round) {
    for (const int fd : slow) send_text(fd, "X-Slow: " + std::to_string(round) + "\r\n");
    const auto response = exchange(get("/calc/bmi"));
    ASSERT_TRUE(response.has_value()) << round;
    EXPECT_EQ(response->body, kPage);
    std::this_thread::sleep_for(100ms);
  }
  for (const int fd : slow) close(fd);
}

TEST_F(Serve, RefusesAPortThatIsTaken) {
  const auto second = spawn_quorvex(host());
  int status = 0;
  waitpid(second.pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(read_all(second.err).find("the port is already in use"), std::string::npos);
  close(second.out);
  close(second.err);

  // The first server still answers.
  const auto response = exchange(get("/favicon.svg"));
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->status, 200);
}

// Ctrl+C in the terminal (SIGINT) or a service manager's stop (SIGTERM) ends a
// served run as a finished one: status 0, the port given back.
class StopSignal : public testing::TestWithParam<int> {};

// The exit status of `pid` once it ends within `limit`, or nothing.
std::optional<int> status_within(pid_t pid, std::chrono::milliseconds limit) {
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(20ms);
  }
  return status;
}

std::uint16_t port_served_by(const Process& server) {
  const auto line = quorvex::loopback::read_line(server.out);
  if (!line.starts_with("Serving Quorvex on http://127.0.0.1:"))
    throw std::runtime_error("unexpected first line: " + line);
  return quorvex::loopback::port_of(line);
}

TEST_P(StopSignal, EndsTheServerWithStatusZero) {
  const auto server = spawn_quorvex("127.0.0.1:0");
  const auto port = port_served_by(server);

  ASSERT_EQ(kill(server.pid, GetParam()), 0);
  const auto status = status_within(server.pid, 5s);
  if (!status) {
    kill(server.pid, SIGKILL);
    waitpid(server.pid, nullptr, 0);
    FAIL() << "the server was still running 5 s after the signal";
  }
  EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  EXPECT_EQ(read_all(server.err), "");
  close(server.out);
  close(server.err);

  // Nothing listens on its port any more.
  EXPECT_THROW(static_cast<void>(quorvex::loopback::connect_to(port)), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(InterruptAndTerminate, StopSignal, testing::Values(SIGINT, SIGTERM),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGINT ? "SIGINT" : "SIGTERM");
                         });

TEST(IgnoredInterrupt, StaysIgnoredWhileTerminateStillStops) {
  const auto server = spawn_quorvex("127.0.0.1:0", SIG_IGN);
  const auto port = port_served_by(server);

  ASSERT_EQ(kill(server.pid, SIGINT), 0);
  EXPECT_FALSE(status_within(server.pid, 500ms).has_value());
  close(quorvex::loopback::connect_to(port));

  ASSERT_EQ(kill(server.pid, SIGTERM), 0);
  const auto status = status_within(server.pid, 5s);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  close(server.out);
  close(server.err);
}

// The deadline for a request head, shortened so the test waits little for it.
TEST(HeadDeadline, CutsAClientThatKeepsTricklingItsHead) {
  quorvex::DocumentServer server(quorvex::bundled_assets(), {"127.0.0.1", 0},
                                 {.head_deadline = 400ms});
  const auto port = quorvex::loopback::port_of(server.url());
  std::jthread loop([&server](std::stop_token stop) { server.run(stop); });

  const int fd = connect_to(port);
  send_text(fd, "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n");
  bool cut = false;
  for (int line = 0; line < 40 && !cut; ++line) {
    std::this_thread::sleep_for(50ms);
    // A write after the server shut the connection fails (or resets it).
    cut = send(fd, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL) <= 0;
    char byte = 0;
    cut = cut || recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
  }
  EXPECT_TRUE(cut) << "the connection was still open after 40 trickled lines";
  close(fd);

  // A whole request on the next connection is still answered.
  const int next = connect_to(port);
  send_text(next,
            "GET /favicon.svg HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n");
  const auto response = Reader(next).next();
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->status, 200);
  close(next);
}

// Past its connection limit the server accepts no one more: a further client
// waits until a connection closes, and is then served.
TEST(ConnectionLimit, KeepsFurtherClientsWaitingUntilAConnectionCloses) {
  quorvex::DocumentServer server(quorvex::bundled_assets(), {"127.0.0.1", 0},
                                 {.connection_limit = 2});
  const auto port = quorvex::loopback::port_of(server.url());
  std::jthread loop([&server](std::stop_token stop) { server.run(stop); });
  const auto request =
      "GET /favicon.svg HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";

  // An answer on each shows the server took both connections.
  const std::array<int, 2> served{connect_to(port), connect_to(port)};
  std::vector<Reader> readers(served.begin(), served.end());
  for (std::size_t at = 0; at < served.size(); ++at) {
    send_text(served[at], request);
    const auto response = readers[at].next();
    ASSERT_TRUE(response.has_value()) << at;
    EXPECT_EQ(response->status, 200) << at;
  }
  const int waiting = connect_to(port);
  send_text(waiting, request);
  // Another round on both, during which a server without the limit would
  // have answered the waiting client too.
  for (std::size_t at = 0; at < served.size(); ++at) {
    send_text(served[at], request);
    ASSERT_TRUE(readers[at].next().has_value()) << at;
  }
  char byte = 0;
  EXPECT_EQ(recv(waiting, &byte, 1, MSG_DONTWAIT), -1) << "answered past the limit";

  close(served[0]);
  const auto response = Reader(waiting).next();
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->status, 200);
  close(served[1]);
  close(waiting);
}

struct GuardCase {
  const char* name;
  std::function<int()> body;
  int result;
  bool recovered;
  std::string log;
};

TEST(GuardedCallback, StopsEveryExceptionAndAnswersWithTheRecovery) {
  const GuardCase cases[] = {
      {"returns", [] { return 7; }, 7, false, ""},
      {"throws a std::exception",
       []() -> int { throw std::runtime_error("stored document /x is corrupt"); }, -1, true,
       "answering a request failed: stored document /x is corrupt\n"},
      {"throws something else", []() -> int { throw 42; }, -1, true,
       "answering a request failed: unknown exception\n"},
  };
  for (const auto& [name, body, result, recovered, log] : cases) {
    std::ostringstream written;
    int recoveries = 0;
    const auto answer = quorvex::guarded_callback(written, "answering a request", body, [&] {
      ++recoveries;
      return -1;
    });
    EXPECT_EQ(answer, result) << name;
    EXPECT_EQ(recoveries, recovered ? 1 : 0) << name;
    EXPECT_EQ(written.str(), log) << name;
  }
}

// Sends standard error to `log` while it lives.
class StderrTo {
 public:
  explicit StderrTo(std::ostream& log) : saved_(std::cerr.rdbuf(log.rdbuf())) {}
  ~StderrTo() { std::cerr.rdbuf(saved_); }
  StderrTo(const StderrTo&) = delete;
  StderrTo& operator=(const StderrTo&) = delete;

 private:
  std::streambuf* saved_;
};

// The page document's stored bytes are not Brotli, so building its answer
// throws; the logo beside it is intact.
TEST(FailedAnswer, IsAnswered500AndTheServerGoesOn) {
  const std::array<unsigned char, 4> garbage{0xde, 0xad, 0xbe, 0xef};
  const auto& logo = *quorvex::bundled_assets().find("/logo.svg");
  const std::array<quorvex::BundledAsset, 2> entries{
      {{"/index.html", "text/html; charset=utf-8", garbage, 1000}, logo}};
  const quorvex::BundledAssetTable table(entries);
  const auto logo_file = read_file(fs::path(QUORVEX_UI_DIST) / "logo.svg");

  std::ostringstream log;
  {
    const StderrTo redirect(log);
    quorvex::DocumentServer server(table, {"127.0.0.1", 0});
    const auto port = quorvex::loopback::port_of(server.url());
    std::jthread loop([&server](std::stop_token stop) { server.run(stop); });
    const auto request = [port](const std::string& path) {
      return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
    };

    // Asked again, the page fails again rather than being served half built.
    for (const auto* path : {"/index.html", "/calc/bmi", "/index.html"}) {
      const int fd = connect_to(port);
      send_text(fd, request(path) + request("/logo.svg"));
      Reader reader(fd);
      const auto failed = reader.next();
      ASSERT_TRUE(failed.has_value()) << path;
      EXPECT_EQ(failed->status, 500) << path;
      EXPECT_EQ(failed->header("x-content-type-options"), "nosniff") << path;
      EXPECT_TRUE(reader.closed()) << path;
      close(fd);

      const int next = connect_to(port);
      send_text(next, request("/logo.svg"));
      const auto served = Reader(next).next();
      ASSERT_TRUE(served.has_value()) << path;
      EXPECT_EQ(served->status, 200) << path;
      EXPECT_EQ(served->body, logo_file) << path;
      close(next);
    }
  }
  EXPECT_NE(log.str().find("answering a request failed: stored document /index.html is corrupt"),
            std::string::npos)
      << log.str();
}

// The descriptors this process has open.
std::set<int> open_fds() {
  std::set<int> fds;
  DIR* listing = opendir("/proc/self/fd");
  if (listing == nullptr) throw std::runtime_error("cannot list /proc/self/fd");
  while (const dirent* entry = readdir(listing)) {
    if (entry->d_name[0] != '.') fds.insert(std::stoi(entry->d_name));
  }
  fds.erase(dirfd(listing));
  closedir(listing);
  return fds;
}

// Lets the process open only `headroom` more descriptors while it lives. The
// limit bounds descriptor numbers, so it is set at the first free number past
// that many free ones.
class DescriptorHeadroom {
 public:
  explicit DescriptorHeadroom(std::size_t headroom) {
    getrlimit(RLIMIT_NOFILE, &saved_);
    const auto open = open_fds();
    rlim_t bound = 0;
    for (std::size_t free = 0;; ++bound) {
      if (open.contains(static_cast<int>(bound))) continue;
      if (free++ == headroom) break;
    }
    rlimit lowered = saved_;
    lowered.rlim_cur = bound;
    if (setrlimit(RLIMIT_NOFILE, &lowered) != 0) throw std::runtime_error("setrlimit failed");
  }
  ~DescriptorHeadroom() { setrlimit(RLIMIT_NOFILE, &saved_); }
  DescriptorHeadroom(const DescriptorHeadroom&) = delete;
  DescriptorHeadroom& operator=(const DescriptorHeadroom&) = delete;

 private:
  rlimit saved_{};
};

// Short of any one descriptor a start needs, the server does not start, and
// closes every descriptor it had opened.
TEST(FailedStart, ClosesWhatItOpenedAndNeverStartsHalfWay) {
  const quorvex::ListenAddress any_port{"127.0.0.1", 0};
  const auto before = open_fds();
  std::size_t needed = 0;
  {
    const quorvex::DocumentServer server(quorvex::bundled_assets(), any_port);
    needed = open_fds().size() - before.size();
  }
  ASSERT_EQ(open_fds(), before);
  ASSERT_GT(needed, 0U);
  for (std::size_t headroom = 0; headroom < needed; ++headroom) {
    {
      const DescriptorHeadroom limit(headroom);
      EXPECT_THROW(quorvex::DocumentServer(quorvex::bundled_assets(), any_port), std::runtime_error)
          << headroom << " of " << needed << " descriptors";
    }
    EXPECT_EQ(open_fds(), before) << headroom << " of " << needed << " descriptors";
  }
}

TEST(AcceptsBrotli, ReadsTheAcceptEncodingField) {
  const std::pair<const char*, bool> cases[] = {
      {"br", true},
      {"gzip, deflate, br", true},
      {"gzip, deflate, br, zstd", true},
      {"BR", true},
      {" gzip ;q=1.0 , br ; q=0.5", true},
      {"*", true},
      {"br;q=0.001", true},
      {"", false},
      {"gzip, deflate", false},
      {"br;q=0", false},
      {"br;q=0.000", false},
      {"br; Q=0.0, gzip", false},
      {"*, br;q=0", false},
      {"*;q=0", false},
      {"*;q=0, br", true},
      {"brotli", false},
      {"x-br", false},
  };
  for (const auto& [field, accepted] : cases) {
    EXPECT_EQ(quorvex::accepts_brotli(field), accepted) << '"' << field << '"';
  }
}

}  // namespace
