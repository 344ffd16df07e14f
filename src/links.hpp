#pragma once

#include <string_view>

namespace quorvex {

// Whether the external opener may hand this URL to the system's default
// handler: an absolute http, https, mailto or tel URL (scheme in any letter
// case) that is well formed. Everything else is refused, and so are web URLs
// with user information, a bracketed host that is no IPv6 address or a port
// above 65535; mailto URLs that ask for an attachment; tel URLs with anything
// but a phone number and its ;ext= and ;isub= parameters.
bool is_external_url_allowed(std::string_view url);

}  // namespace quorvex
