// The page's command calls, as the raw message text a page could post.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "commands.hpp"
#include "links.hpp"
#include "require.hpp"

namespace {

using quorvex::fuzz::require;

std::size_t tree_depth(const nlohmann::json& value) {
  if (!value.is_structured()) return 0;
  std::size_t deepest = 0;
  for (const auto& item : value) deepest = std::max(deepest, tree_depth(item));
  return deepest + 1;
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

  const auto parsed = nlohmann::json::parse(message, nullptr, /*allow_exceptions=*/false);
  // The depth guard counts brackets in place of the parser: counting less lets
  // a deep message through to the recursive tree code, counting more refuses a
  // real call. The parser stops at a NUL byte; the guard counts on past it.
  if (!parsed.is_discarded()) {
    const auto counted = quorvex::json_nesting_depth(message);
    const auto built = tree_depth(parsed);
    require(built <= counted, "the depth guard never counts less than the parser builds");
    require(message.find('\0') != std::string_view::npos || built == counted,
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
