#include "links.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "inet.hpp"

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

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

int hex_value(char c) {
  if (is_digit(c)) return c - '0';
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return letter >= 'a' && letter <= 'f' ? letter - 'a' + 10 : -1;
}

// Percent escapes decoded; a malformed escape stays as it is.
std::string percent_decoded(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
        hex_value(text[i + 2]) >= 0) {
      result += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      result += text[i];
    }
  }
  return result;
}

// Empty (the scheme's default) or a number of at most 65535.
bool is_valid_port(std::string_view port) {
  unsigned long value = 0;
  for (const char c : port) {
    if (!is_digit(c)) return false;
    value = value * 10 + static_cast<unsigned long>(c - '0');
    if (value > 65535) return false;
  }
  return true;
}

// "//" followed by a host, then an optional port. User information is
// refused: in https://bank.example@evil.example/ the reader sees the bank and
// the browser goes to the other host. A bracketed host must be an IPv6
// address without a zone.
bool has_web_authority(std::string_view rest) {
  if (!rest.starts_with("//")) return false;
  const auto authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  if (authority.find('@') != std::string_view::npos) return false;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return false;
    const std::string address(authority.substr(1, close - 1));
    in6_addr parsed{};
    if (inet_pton(AF_INET6, address.c_str(), &parsed) != 1) return false;
    const auto after = authority.substr(close + 1);
    if (after.empty()) return true;
    return after.starts_with(':') && is_valid_port(after.substr(1));
  }
  if (authority.empty() || authority.starts_with(':')) return false;
  const auto colon = authority.find(':');
  return colon == std::string_view::npos || is_valid_port(authority.substr(colon + 1));
}

// Mail programs attach the file an attach or attachment header names, so a
// link could send the user's files away.
bool has_safe_mail_headers(std::string_view rest) {
  if (rest.empty()) return false;
  const auto query = rest.find('?');
  if (query == std::string_view::npos) return true;
  std::size_t start = query + 1;
  while (start <= rest.size()) {
    const auto end = std::min(rest.find('&', start), rest.size());
    const auto field = rest.substr(start, end - start);
    const auto name = lower(percent_decoded(field.substr(0, field.find('='))));
    if (name == "attach" || name == "attachment") return false;
    start = end + 1;
  }
  return true;
}

// What a dialler reads in a number: digits, the separators people write
// between them, * and #, and blanks or # percent-encoded.
bool is_phone_text(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      const auto escape = lower(text.substr(i + 1, 2));
      if (escape != "20" && escape != "23") return false;
      i += 2;
    } else if (!is_digit(c) && std::string_view("+-().*#").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// A phone number with at least one digit, optionally followed by ;ext= and
// ;isub= parameters in the same characters.
bool is_phone_number(std::string_view rest) {
  const auto number = rest.substr(0, rest.find(';'));
  if (!is_phone_text(number) || std::none_of(number.begin(), number.end(), is_digit)) return false;
  auto parameters = rest.substr(number.size());
  while (!parameters.empty()) {
    parameters.remove_prefix(1);
    const auto parameter = parameters.substr(0, parameters.find(';'));
    const auto equals = parameter.find('=');
    if (equals == std::string_view::npos) return false;
    const auto name = lower(parameter.substr(0, equals));
    const auto value = parameter.substr(equals + 1);
    if ((name != "ext" && name != "isub") || value.empty() || !is_phone_text(value)) return false;
    parameters.remove_prefix(parameter.size());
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
  if (name == "mailto") return has_safe_mail_headers(rest);
  if (name == "tel") return is_phone_number(rest);
  return false;
}

}  // namespace quorvex
