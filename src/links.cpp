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

bool is_hex_digit(char c) { return hex_value(c) >= 0; }

// A DNS label: letters, digits and hyphens, 1 to 63 of them, no hyphen at
// either end. Names in other scripts arrive as punycode (xn--) labels.
bool is_dns_label(std::string_view label) {
  return !label.empty() && label.size() <= 63 && label.front() != '-' && label.back() != '-' &&
         std::all_of(label.begin(), label.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
         });
}

// At most 253 characters of labels, with one trailing dot allowed for a fully
// qualified name.
bool is_dns_name(std::string_view host) {
  if (host.ends_with('.')) host.remove_suffix(1);
  if (host.empty() || host.size() > 253) return false;
  while (true) {
    const auto dot = host.find('.');
    if (!is_dns_label(host.substr(0, dot))) return false;
    if (dot == std::string_view::npos) return true;
    host.remove_prefix(dot + 1);
  }
}

// Browsers read a host whose last label is a number, decimal or 0x hex, as an
// IPv4 address in any of several short forms (127.1, 2130706433, 0x7f.1).
bool ends_in_number(std::string_view host) {
  if (host.ends_with('.')) host.remove_suffix(1);
  const auto last = host.substr(host.rfind('.') + 1);
  if (last.starts_with("0x") || last.starts_with("0X"))
    return std::all_of(last.begin() + 2, last.end(), is_hex_digit);
  return !last.empty() && std::all_of(last.begin(), last.end(), is_digit);
}

// Four decimal parts of 0 to 255. A leading zero is refused: some readers
// take 010 as octal 8, so the address checked would not be the one reached.
bool is_dotted_ipv4(std::string_view host) {
  for (int part = 0; part < 4; ++part) {
    if (part > 0) {
      if (!host.starts_with('.')) return false;
      host.remove_prefix(1);
    }
    const auto digits = host.substr(0, host.find('.'));
    if (digits.empty() || digits.size() > 3 ||
        !std::all_of(digits.begin(), digits.end(), is_digit) ||
        (digits.size() > 1 && digits.front() == '0'))
      return false;
    int value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    if (value > 255) return false;
    host.remove_prefix(digits.size());
  }
  return host.empty();
}

// Only hex digits, colons and the dots of an embedded IPv4 address reach
// inet_pton, so a zone id (%25eth0, an interface of this machine) or anything
// else a platform's parser might tolerate is refused the same way everywhere.
bool is_ipv6_literal(std::string_view address) {
  if (address.empty() || !std::all_of(address.begin(), address.end(), [](char c) {
        return is_hex_digit(c) || c == ':' || c == '.';
      }))
    return false;
  const std::string text(address);
  in6_addr parsed{};
  return inet_pton(AF_INET6, text.c_str(), &parsed) == 1;
}

// A host a handler cannot read differently from this check: no percent
// escapes, brackets or other characters a browser might decode or repair.
bool is_web_host(std::string_view host) {
  return ends_in_number(host) ? is_dotted_ipv4(host) : is_dns_name(host);
}

// "//" followed by a host, then an optional port. User information is
// refused: in https://bank.example@evil.example/ the reader sees the bank and
// the browser goes to the other host.
bool has_web_authority(std::string_view rest) {
  if (!rest.starts_with("//")) return false;
  const auto authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  if (authority.find('@') != std::string_view::npos) return false;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos || !is_ipv6_literal(authority.substr(1, close - 1)))
      return false;
    const auto after = authority.substr(close + 1);
    if (after.empty()) return true;
    return after.starts_with(':') && is_valid_port(after.substr(1));
  }
  const auto colon = authority.find(':');
  if (!is_web_host(authority.substr(0, colon))) return false;
  return colon == std::string_view::npos || is_valid_port(authority.substr(colon + 1));
}

// Mail programs act on header fields beyond those people write links with:
// some attach the file an attach field names, others insert one (insert=),
// so a link could send the user's files away. Only the fields a reader of the
// link expects pass; an empty field between two & names nothing and is let be.
bool has_safe_mail_headers(std::string_view rest) {
  static constexpr std::array<std::string_view, 5> kExpectedFields{"to", "cc", "bcc", "subject",
                                                                   "body"};
  if (rest.empty()) return false;
  const auto query = rest.find('?');
  if (query == std::string_view::npos) return true;
  std::size_t start = query + 1;
  while (start <= rest.size()) {
    const auto end = std::min(rest.find('&', start), rest.size());
    const auto field = rest.substr(start, end - start);
    const auto name = lower(percent_decoded(field.substr(0, field.find('='))));
    if (!field.empty() &&
        std::find(kExpectedFields.begin(), kExpectedFields.end(), name) == kExpectedFields.end())
      return false;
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
