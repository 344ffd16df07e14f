/*
 * Turns one JSON text from the page into a CommandReply. handle checks size, then nesting, and
 * builds a JSON tree only when both pass; it then picks a method by the exact command name. Each
 * command method fetches its text argument through text_argument and answers with argument_error
 * when that gives null. Failures on this path are returned as replies with their own text.
 */
#include "commands.hpp"

#include <algorithm>

#include "links.hpp"

namespace quorvex {

std::size_t json_nesting_depth(std::string_view json) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool in_string = false;
  bool escaped = false;
  for (const char c : json) {
    // Brackets inside a string do not count, and a backslash shields the character after it, so an
    // escaped quote does not end the string: {"a":"\"["} has depth 1.
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      // A closer at depth 0 is skipped, since decrementing would wrap the unsigned count; "]["
      // therefore gives 1.
      --depth;
    }
  }
  return deepest;
}

namespace {

// Far above any real call; a larger message is refused before parsing.
constexpr std::size_t kMaxMessageBytes = 64 * 1024;

// The text member `field` of args, or nullptr when it is missing or not text.
const std::string* text_argument(const nlohmann::json& args, const char* field) {
  if (!args.is_object()) return nullptr;
  const auto found = args.find(field);
  if (found == args.end() || !found->is_string()) return nullptr;
  // The pointer refers into args, so it is valid only while the message parsed in handle lives.
  return found->get_ptr<const std::string*>();
}

CommandReply argument_error(std::string_view command, std::string_view field) {
  return CommandReply::failure("invalid args `" + std::string(field) + "` for command `" +
                               std::string(command) + "`: expected a text value");
}

}  // namespace

CommandHandler::CommandHandler(ExternalOpener open_external)
    : open_external_(std::move(open_external)) {}

CommandReply CommandHandler::handle(std::string_view message_json) const {
  if (message_json.size() > kMaxMessageBytes) {
    return CommandReply::failure("command message too large");
  }
  if (json_nesting_depth(message_json) > kMaxCommandNesting) {
    return CommandReply::failure("command message nested too deeply");
  }
  // With exceptions off, a syntax error yields a discarded value, which is not an object, so the
  // next test catches it along with arrays and bare values.
  const auto message = nlohmann::json::parse(message_json, nullptr, /*allow_exceptions=*/false);
  if (!message.is_object()) return CommandReply::failure("malformed command message");
  const auto name = message.find("cmd");
  if (name == message.end() || !name->is_string()) {
    return CommandReply::failure("malformed command message: no command name");
  }
  // A call without "args" is treated as having an empty object, so its reply names the missing
  // field.
  static const nlohmann::json no_args = nlohmann::json::object();
  const auto args_member = message.find("args");
  const nlohmann::json& args = args_member == message.end() ? no_args : *args_member;

  const auto& command = name->get_ref<const std::string&>();
  if (command == "greet") return greet(args);
  if (command == "open_external_url") return open_external_url(args);
  return CommandReply::failure("command " + command + " not found");
}

CommandReply CommandHandler::greet(const nlohmann::json& args) const {
  const auto* name = text_argument(args, "name");
  if (name == nullptr) return argument_error("greet", "name");
  return CommandReply::success("Hello, " + *name + "! Quorvex is running on this computer.");
}

CommandReply CommandHandler::open_external_url(const nlohmann::json& args) const {
  const auto* url = text_argument(args, "url");
  if (url == nullptr) return argument_error("open_external_url", "url");
  // A URL outside the scope is refused silently: the page gets no result
  // either way.
  if (is_external_url_allowed(*url)) open_external_(*url);
  return CommandReply::success(nullptr);
}

}  // namespace quorvex
