#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace quorvex {

// The answer to one command call from the page: a value, or an error text
// that rejects the page's promise.
struct CommandReply {
  bool ok;
  nlohmann::json value;
  std::string error;

  static CommandReply success(nlohmann::json value) { return {true, std::move(value), {}}; }
  static CommandReply failure(std::string error) { return {false, nullptr, std::move(error)}; }
};

// A real call nests three levels deep. Copying, comparing or printing a JSON
// tree recurses once per level, so a deeper message is refused before it
// becomes a tree, whatever the stack of the thread that answers it.
inline constexpr std::size_t kMaxCommandNesting = 64;

// The deepest nesting of arrays and objects in the text, counting brackets
// outside strings. Unbalanced or malformed text is left to the parser.
std::size_t json_nesting_depth(std::string_view json);

// Hands a URL that passed the scope check to the system's default handler.
using ExternalOpener = std::function<void(const std::string& url)>;

// Answers the page's command calls. A call is a JSON object
// {"cmd": name, "args": {...}}; the page knows two names: "greet" and the
// host operation "open_external_url".
class CommandHandler {
 public:
  explicit CommandHandler(ExternalOpener open_external);

  CommandReply handle(std::string_view message_json) const;

 private:
  CommandReply greet(const nlohmann::json& args) const;
  CommandReply open_external_url(const nlohmann::json& args) const;

  ExternalOpener open_external_;
};

}  // namespace quorvex
