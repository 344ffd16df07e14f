#include "links.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace quorvex {

namespace {

// Longer than any link the page carries; a guard against pathological input.
constexpr std::size_t kMaxUrlLength = 8192;

bool is_scheme_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

// Blanks, control characters and anything outside printable ASCII would let
// a handler see a different URL from the one that was checked.
bool is_url_char(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte > 0x20 && byte < 0x7f && c != '"' && c != '<' && c != '>' && c != '\\' && c != '^' &&
         c != '`' && c != '{' && c != '|' && c != '}';
}

std::string lower(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return result;
}

// "//" followed by a non-empty host (optionally with user info and port).
bool has_web_authority(std::string_view rest) {
  if (!rest.starts_with("//")) return false;
  const auto authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  const auto at = authority.rfind('@');
  auto host_and_port = at == std::string_view::npos ? authority : authority.substr(at + 1);
  if (host_and_port.starts_with('[')) {
    const auto close = host_and_port.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    host_and_port = host_and_port.substr(close + 1);
    return host_and_port.empty() || host_and_port.starts_with(':');
  }
  const auto colon = host_and_port.find(':');
  const auto host = host_and_port.substr(0, colon);
  if (host.empty()) return false;
  if (colon != std::string_view::npos) {
    const auto port = host_and_port.substr(colon + 1);
    if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
      return false;
  }
  return true;
}

}  // namespace

bool is_external_url_allowed(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  if (!std::all_of(url.begin(), url.end(), is_url_char)) return false;

  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  const auto scheme = url.substr(0, colon);
  if (!std::isalpha(static_cast<unsigned char>(scheme.front())) ||
      !std::all_of(scheme.begin(), scheme.end(), is_scheme_char))
    return false;

  const auto rest = url.substr(colon + 1);
  const auto name = lower(scheme);
  if (name == "http" || name == "https") return has_web_authority(rest);
  if (name == "mailto" || name == "tel") return !rest.empty();
  return false;
}

}  // namespace quorvex
