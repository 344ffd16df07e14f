#include "web_message.hpp"

#include <nlohmann/json.hpp>

namespace quorvex {

namespace {

// Larger than any real call, as the command handler's own limit is; checked
// first so the envelope is never parsed from a huge or deeply nested text.
constexpr std::size_t kMaxPostedBytes = 64 * 1024 + 64;

std::string reply(const nlohmann::json& id, const CommandReply& answer) {
  nlohmann::json text = {{"id", id}, {"ok", answer.ok}};
  if (answer.ok) {
    text["value"] = answer.value;
  } else {
    text["error"] = answer.error;
  }
  // Invalid UTF-8 from the page is replaced rather than thrown on.
  return text.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string answer_posted_command(const CommandHandler& commands, std::string_view posted_json) {
  if (posted_json.size() > kMaxPostedBytes) {
    return reply(0, CommandReply::failure("command message too large"));
  }
  // The envelope adds one level to the call's own.
  if (json_nesting_depth(posted_json) > kMaxCommandNesting + 1) {
    return reply(0, CommandReply::failure("command message nested too deeply"));
  }
  // The call itself is checked again, for size and depth, by the handler.
  const auto posted = nlohmann::json::parse(posted_json, nullptr, /*allow_exceptions=*/false);
  const auto id = posted.is_object() ? posted.find("id") : posted.end();
  if (id == posted.end() || !id->is_number_unsigned() || id->get<unsigned long long>() == 0 ||
      !posted.contains("message")) {
    return reply(0, CommandReply::failure("malformed posted command"));
  }
  return reply(*id, commands.handle(posted["message"].dump(
                        -1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

}  // namespace quorvex
