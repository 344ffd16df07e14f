#pragma once

#include <string_view>

namespace quorvex {

// Whether the external opener may hand this URL to the system's default
// handler: an absolute http, https, mailto or tel URL (scheme in any letter
// case) that is well formed. Everything else is refused, and so are web URLs
// with user information, a port above 65535, or a host that is neither a DNS
// name of letters, digits and hyphens (other scripts as punycode xn-- labels),
// nor a four-part decimal IPv4 address, nor a bracketed IPv6 address without a
// zone; mailto URLs with header fields other than to, cc, bcc, subject and
// body; tel URLs with anything but a phone number and its ;ext= and ;isub=
// parameters.
bool is_external_url_allowed(std::string_view url);

}  // namespace quorvex
