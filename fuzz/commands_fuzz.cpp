// The page's command calls, as the raw message text a page could post.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "commands.hpp"
#include "links.hpp"
#include "require.hpp"

namespace {

using quorvex::fuzz::require;

// The deepest nesting the parser reads, members it then drops included: of
// duplicate names JSON keeps the last, so the tree it builds may be shallower
// than the text.
std::size_t read_depth(std::string_view message, nlohmann::json& parsed) {
  std::size_t deepest = 0;
  parsed = nlohmann::json::parse(
      message,
      [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if (event == nlohmann::json::parse_event_t::object_start ||
            event == nlohmann::json::parse_event_t::array_start) {
          deepest = std::max(deepest, static_cast<std::size_t>(depth) + 1);
        }
        return true;
      },
      /*allow_exceptions=*/false);
  return deepest;
}

const nlohmann::json* member(const nlohmann::json& object, const char* name) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto message = quorvex::fuzz::as_text(data, size);
  std::vector<std::string> opened;
  const quorvex::CommandHandler handler([&](const std::string& url) { opened.push_back(url); });
  const auto reply = handler.handle(message);

  require(reply.ok == reply.error.empty(), "a reply is either a value or an error text");
  require(reply.ok || reply.value.is_null(), "a refused call carries no value");
  require(opened.size() <= 1, "one call opens at most one URL");

  nlohmann::json parsed;
  const auto read = read_depth(message, parsed);
  // The depth guard counts brackets in place of the parser: counting less lets
  // a deep message through to the recursive tree code, counting more refuses a
  // real call. The parser stops at a NUL byte; the guard counts on past it.
  if (!parsed.is_discarded()) {
    const auto counted = quorvex::json_nesting_depth(message);
    require(read <= counted, "the depth guard never counts less than the parser reads");
    require(message.find('\0') != std::string_view::npos || read == counted,
            "the depth guard counts the nesting of a well-formed call");
  }

  if (opened.empty()) return 0;
  require(quorvex::is_external_url_allowed(opened.front()),
          "only a URL in the link scope reaches the opener");
  const auto* command = member(parsed, "cmd");
  require(command != nullptr && *command == "open_external_url",
          "only open_external_url opens a URL");
  const auto* args = member(parsed, "args");
  const auto* url = args == nullptr ? nullptr : member(*args, "url");
  require(url != nullptr && *url == opened.front(), "the URL opened is the one the call named");
  require(reply.ok && reply.value.is_null(), "an opened URL is answered with an empty success");
  return 0;
}
