/*
 * Runs argument lists through parse_options and checks either the command that comes out or the
 * reason for refusing the line. The parser returns one or the other in a variant, and two helpers
 * unwrap the side a test expects. What a build offers is passed in as a value, so one test binary
 * covers builds with and without the server and automation options, including their usage texts.
 */
#include "options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The Linux build offers both; the Windows build neither.
constexpr quorvex::OfferedOptions kWithServer{.serve = true, .automation = true};
constexpr quorvex::OfferedOptions kWithoutServer{.serve = false, .automation = false};

// For lines that should be accepted. On a refusal it first records the parser's reason as a
// failure, and then std::get throws because the variant holds no command, which ends the test.
quorvex::Command parsed(std::vector<std::string_view> arguments,
                        quorvex::OfferedOptions offered = kWithServer) {
  auto result = quorvex::parse_options(arguments, offered);
  if (auto* reason = std::get_if<std::string>(&result)) ADD_FAILURE() << *reason;
  return std::get<quorvex::Command>(result);
}

// The counterpart of parsed: an accepted line gives an empty string, so callers check empty() to
// tell the two outcomes apart.
std::string refusal(std::vector<std::string_view> arguments,
                    quorvex::OfferedOptions offered = kWithServer) {
  auto result = quorvex::parse_options(arguments, offered);
  if (auto* reason = std::get_if<std::string>(&result)) return *reason;
  return {};
}

TEST(Options, NoArgumentsOpensTheWindow) {
  const auto command = parsed({});
  ASSERT_TRUE(std::holds_alternative<quorvex::OpenWindow>(command));
  EXPECT_FALSE(std::get<quorvex::OpenWindow>(command).automation);
  EXPECT_TRUE(std::get<quorvex::OpenWindow>(parsed({"--automation"})).automation);
}

TEST(Options, VersionAndHelp) {
  EXPECT_TRUE(std::holds_alternative<quorvex::ShowVersion>(parsed({"--version"})));
  EXPECT_TRUE(std::holds_alternative<quorvex::ShowHelp>(parsed({"--help"})));
}

TEST(Options, ServeTakesALoopbackAddress) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string host;
    std::uint16_t port;
  };
  for (const auto& [arguments, host, port] : {
           Case{{"--serve", "127.0.0.1:0"}, "127.0.0.1", 0},
           Case{{"--serve=127.0.0.1:8080"}, "127.0.0.1", 8080},
           Case{{"--serve", "127.1.2.3:65535"}, "127.1.2.3", 65535},
           Case{{"--serve", "localhost:9000"}, "127.0.0.1", 9000},
           Case{{"--serve", "[::1]:9000"}, "::1", 9000},
       }) {
    const auto command = parsed(arguments);
    // Has to be an ASSERT, because std::get below would throw on any other command.
    ASSERT_TRUE(std::holds_alternative<quorvex::ServeOverHttp>(command)) << arguments.back();
    EXPECT_EQ(std::get<quorvex::ServeOverHttp>(command).address.host, host);
    EXPECT_EQ(std::get<quorvex::ServeOverHttp>(command).address.port, port);
  }
}

TEST(Options, ServeRefusesAnythingButLoopback) {
  for (const std::string_view address : {"0.0.0.0:8080", "192.168.1.5:8080", "10.0.0.1:80",
                                         "[::]:8080", "example.org:80", "::1:8080"}) {
    EXPECT_FALSE(refusal({"--serve", address}).empty()) << address;
  }
  EXPECT_NE(refusal({"--serve", "0.0.0.0:8080"}).find("loopback"), std::string::npos);
}

TEST(Options, ServeRefusesABadPort) {
  // The rows are a port that is absent, empty, one past 65535, negative, and followed by a stray
  // letter.
  for (const std::string_view address :
       {"127.0.0.1", "127.0.0.1:", "127.0.0.1:65536", "127.0.0.1:-1", "127.0.0.1:80x"}) {
    EXPECT_FALSE(refusal({"--serve", address}).empty()) << address;
  }
}

TEST(Options, RefusesUnknownOrIncompleteLines) {
  EXPECT_EQ(refusal({"--fullscreen"}), "unknown option --fullscreen");
  EXPECT_FALSE(refusal({"--serve"}).empty());
  // Each option is valid alone; it is the combination that is refused.
  EXPECT_FALSE(refusal({"--serve", "127.0.0.1:0", "--automation"}).empty());
}

// A build neither takes nor mentions what it does not offer.
TEST(Options, ABuildWithoutTheServerOrAutomationHasNeitherOption) {
  EXPECT_EQ(refusal({"--serve", "127.0.0.1:0"}, kWithoutServer), "unknown option --serve");
  // The message quotes the argument as typed, with its value, because the option name is not
  // recognised and so nothing is split off.
  EXPECT_EQ(refusal({"--serve=127.0.0.1:0"}, kWithoutServer), "unknown option --serve=127.0.0.1:0");
  EXPECT_EQ(refusal({"--automation"}, kWithoutServer), "unknown option --automation");
  EXPECT_TRUE(std::holds_alternative<quorvex::OpenWindow>(parsed({}, kWithoutServer)));
  const auto without = quorvex::usage_text(kWithoutServer);
  EXPECT_EQ(without.find("--serve"), std::string::npos);
  EXPECT_EQ(without.find("--automation"), std::string::npos);
  EXPECT_NE(without.find("--version"), std::string::npos);
  const auto with = quorvex::usage_text(kWithServer);
  EXPECT_NE(with.find("--serve HOST:PORT"), std::string::npos);
  EXPECT_NE(with.find("--automation"), std::string::npos);
}

}  // namespace
