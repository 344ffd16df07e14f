#pragma once

#include <string_view>

namespace quorvex {

// Whether the external opener may hand this URL to the system's default
// handler: an absolute http, https, mailto or tel URL (scheme in any letter
// case) that is well formed. Everything else is refused.
bool is_external_url_allowed(std::string_view url);

}  // namespace quorvex
