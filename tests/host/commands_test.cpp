/*
 * Sends JSON texts to a command handler and checks its replies: the greeting, the opening of URLs,
 * and the refusal of unknown, malformed, oversized or too deeply nested messages. The handler gets
 * a callback that only records URLs, so a test can see what would have been opened. GoogleTest
 * builds a new fixture for each test, so the record starts empty every time.
 */
#include "commands.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Commands : public testing::Test {
 protected:
  std::vector<std::string> opened;
  quorvex::CommandHandler handler{[this](const std::string& url) { opened.push_back(url); }};
};

TEST_F(Commands, GreetAnswersWithTheName) {
  const auto reply = handler.handle(R"({"cmd":"greet","args":{"name":"李护士"}})");
  ASSERT_TRUE(reply.ok) << reply.error;
  const auto text = reply.value.get<std::string>();
  EXPECT_TRUE(text.starts_with("Hello, 李护士! ")) << text;
  // Some text must follow the name, but its wording is left open.
  EXPECT_GT(text.size(), std::string("Hello, 李护士! ").size());
}

// A missing name, a name of another type and args that are no object all end in the same error,
// which names both the argument and the command.
TEST_F(Commands, GreetRejectsAMissingOrNonTextName) {
  for (const char* message : {
           R"({"cmd":"greet","args":{}})",
           R"({"cmd":"greet"})",
           R"({"cmd":"greet","args":{"name":42}})",
           R"({"cmd":"greet","args":{"name":null}})",
           R"({"cmd":"greet","args":{"name":["a"]}})",
           R"({"cmd":"greet","args":"name"})",
       }) {
    const auto reply = handler.handle(message);
    EXPECT_FALSE(reply.ok) << message;
    EXPECT_NE(reply.error.find("invalid args `name` for command `greet`"), std::string::npos)
        << reply.error;
  }
}

TEST_F(Commands, AnUnknownCommandIsNotFound) {
  const auto reply = handler.handle(R"({"cmd":"delete_everything","args":{}})");
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.error, "command delete_everything not found");
}

TEST_F(Commands, MalformedMessagesGetAnErrorReply) {
  const std::string deep(10000, '[');
  // The cases run from empty and cut-off text through valid JSON of the wrong shape to a lone
  // surrogate followed by a stray 0xFF byte. The last message carries 70,000 letters, more than
  // the cap of 64 * 1024 = 65,536 bytes.
  for (const std::string& message : {
           std::string(""),
           std::string("{"),
           std::string("null"),
           std::string(R"("greet")"),
           std::string(R"({"args":{"name":"x"}})"),
           std::string(R"({"cmd":7})"),
           std::string(R"({"cmd":"greet","args":{"name":"\udc00"}})") + "\xff",
           deep,
           R"({"cmd":"greet","args":{"name":")" + std::string(70000, 'a') + R"("}})",
       }) {
    const auto reply = handler.handle(message);
    EXPECT_FALSE(reply.ok) << message.substr(0, 60);
    EXPECT_FALSE(reply.error.empty());
  }
}

// A greet call whose args carry `depth` levels of nesting in all, counting
// the message object itself.
std::string greet_nested(std::size_t depth) {
  // The message object and args are two of the levels, so a depth of 64 leaves 62 arrays. A depth
  // below 2 would wrap round, as the type is unsigned.
  const std::size_t arrays = depth - 2;
  return R"({"cmd":"greet","args":{"name":"x","deep":)" + std::string(arrays, '[') +
         std::string(arrays, ']') + "}}";
}

// 64 levels are the deepest accepted; the refusals below begin at 65.
TEST_F(Commands, NestingUpToTheLimitIsAnswered) {
  const auto reply = handler.handle(greet_nested(64));
  EXPECT_TRUE(reply.ok) << reply.error;
}

TEST_F(Commands, BracketsInsideTextDoNotCountAsNesting) {
  // An escaped quote does not end the text, so the brackets after it are text too.
  for (const std::string& name : {std::string(500, '['), R"(a\")" + std::string(500, '[')}) {
    const auto reply = handler.handle(R"({"cmd":"greet","args":{"name":")" + name + R"("}})");
    EXPECT_TRUE(reply.ok) << reply.error;
  }
}

// Each of these is refused with an error reply, up to the deepest nesting
// that fits under the size cap, in args and in the message itself.
TEST_F(Commands, DeeperNestingIsRefusedBeforeParsing) {
  std::string deepest_objects;
  // Each level costs six bytes, five to open and one to close. 65,536 / 6 gives 10,922 levels, and
  // with the innermost digit the text is 65,533 bytes long, just under the cap.
  const std::size_t object_levels = 64 * 1024 / 6;
  for (std::size_t level = 0; level < object_levels; ++level) deepest_objects += R"({"a":)";
  deepest_objects += "1" + std::string(object_levels, '}');
  ASSERT_LE(deepest_objects.size(), 64u * 1024);
  // Copying such args overflowed the stack under AddressSanitizer.
  const auto deepest_args = greet_nested(32'000);
  // 31,998 bracket pairs and 43 other bytes make 64,039, so the size check cannot be what refuses
  // this message.
  ASSERT_LE(deepest_args.size(), 64u * 1024);
  for (const std::string& message : {
           greet_nested(65),
           deepest_args,
           std::string(32 * 1024, '[') + std::string(32 * 1024, ']'),
           std::string(64 * 1024, '['),
           deepest_objects,
       }) {
    const auto reply = handler.handle(message);
    EXPECT_FALSE(reply.ok) << message.substr(0, 60);
    // The exact text shows which check answered. The run of unclosed brackets is not valid JSON
    // either, yet it must be reported as nested too deeply, not as a parse failure.
    EXPECT_EQ(reply.error, "command message nested too deeply");
  }
}

TEST_F(Commands, OpenExternalUrlHandsOverOnlyUrlsInScope) {
  for (const char* url :
       {"https://example.org/a?b=c", "HTTP://example.org", "mailto:a@b.cn", "tel:+8610"}) {
    const auto reply =
        handler.handle(R"({"cmd":"open_external_url","args":{"url":")" + std::string(url) + "\"}}");
    EXPECT_TRUE(reply.ok) << url;
    EXPECT_TRUE(reply.value.is_null()) << url;
  }
  // The URLs arrive in order and unaltered: the scheme is matched without regard to case, but HTTP
  // stays in capitals.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a?b=c", "HTTP://example.org",
                                              "mailto:a@b.cn", "tel:+8610"}));
}

// A refused URL gets the same successful null reply as an opened one, so only the empty record
// tells them apart. Some cases begin with an accepted scheme and are refused for what follows it,
// such as a user name before the host or an attach parameter in a mail address.
TEST_F(Commands, OpenExternalUrlRefusesOtherUrlsSilently) {
  for (const char* url : {"ftp://example.org/f", "file:///etc/passwd", "javascript:alert(1)",
                          "quorvex://localhost/", "not a url", "https://bank.example@evil.example/",
                          "tel:javascript:alert(1)", "mailto:a@b.c?attach=/etc/passwd"}) {
    const auto reply =
        handler.handle(R"({"cmd":"open_external_url","args":{"url":")" + std::string(url) + "\"}}");
    EXPECT_TRUE(reply.ok) << url;
    EXPECT_TRUE(reply.value.is_null()) << url;
  }
  EXPECT_TRUE(opened.empty());
}

// Unlike a URL out of scope, a missing or non-text one is an error in the call itself and is
// reported as such.
TEST_F(Commands, OpenExternalUrlRejectsAMissingOrNonTextUrl) {
  for (const char* message :
       {R"({"cmd":"open_external_url","args":{}})",
        R"({"cmd":"open_external_url","args":{"url":{"href":"https://x"}}})"}) {
    const auto reply = handler.handle(message);
    EXPECT_FALSE(reply.ok) << message;
  }
  EXPECT_TRUE(opened.empty());
}

}  // namespace
