/*
 * Posts JSON texts to answer_posted_command the way a page would and checks the JSON that comes
 * back. A real CommandHandler does the work, with an opener that only records the URLs it is
 * given, so a test can see both the answer and whether anything was opened.
 */
#include "web_message.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// The handler's callback captures this, so an Exchange must stay where it was built: a copy would
// still record into the original's list.
struct Exchange {
  std::vector<std::string> opened;
  quorvex::CommandHandler commands{[this](const std::string& url) { opened.push_back(url); }};

  // Parsing throws if the answer is not JSON, which fails the test. Parsed values are compared, so
  // the order of keys and the spacing do not matter.
  nlohmann::json answer(std::string_view posted) {
    return nlohmann::json::parse(quorvex::answer_posted_command(commands, posted));
  }
};

TEST(PostedCommands, EachCallIsAnsweredUnderItsOwnId) {
  Exchange exchange;
  EXPECT_EQ(
      exchange.answer(R"({"id":7,"message":{"cmd":"greet","args":{"name":"护士"}}})"),
      nlohmann::json::parse(
          R"({"id":7,"ok":true,"value":"Hello, 护士! Quorvex is running on this computer."})"));
  EXPECT_EQ(
      exchange.answer(
          R"({"id":8,"message":{"cmd":"open_external_url","args":{"url":"https://example.org/"}}})"),
      nlohmann::json::parse(R"({"id":8,"ok":true,"value":null})"));
  EXPECT_EQ(exchange.opened, std::vector<std::string>{"https://example.org/"});
}

TEST(PostedCommands, TheHandlersRefusalRejectsThatCallOnly) {
  Exchange exchange;
  const auto answer = exchange.answer(
      R"({"id":3,"message":{"cmd":"open_external_url","args":{"url":"file:///etc/passwd"}}})");
  EXPECT_EQ(answer["id"], 3);
  EXPECT_TRUE(answer["ok"]);  // out of scope: refused silently, as in the Linux window
  EXPECT_TRUE(exchange.opened.empty());
  EXPECT_EQ(
      exchange.answer(R"({"id":4,"message":{"cmd":"format_disk"}})"),
      nlohmann::json::parse(R"({"id":4,"ok":false,"error":"command format_disk not found"})"));
}

TEST(PostedCommands, APostThatIsNoCallIsAnsweredWithIdZero) {
  Exchange exchange;
  // Well-formed JSON with a usable id, but with 100 arrays nested inside the object; it must still
  // be answered under id 0.
  const std::string deep =
      R"({"id":1,"message":)" + std::string(100, '[') + std::string(100, ']') + "}";
  for (const std::string& posted : {
           std::string("not json"),
           std::string("[1,2]"),
           std::string(R"({"message":{"cmd":"greet"}})"),
           std::string(R"({"id":0,"message":{"cmd":"greet"}})"),
           std::string(R"({"id":-1,"message":{"cmd":"greet"}})"),
           std::string(R"({"id":"5","message":{"cmd":"greet"}})"),
           std::string(R"({"id":5})"),
           deep,
           R"({"id":2,"message":")" + std::string(70 * 1024, 'x') + R"("})",
       }) {
    const auto answer = exchange.answer(posted);
    // Zero is itself refused as a caller's id, so this answer cannot be taken for the reply to a
    // real call.
    EXPECT_EQ(answer["id"], 0) << posted.substr(0, 60);
    EXPECT_FALSE(answer["ok"]) << posted.substr(0, 60);
  }
  EXPECT_TRUE(exchange.opened.empty());
}

}  // namespace
