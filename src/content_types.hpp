#pragma once

#include <optional>
#include <string_view>

namespace quorvex {

// The content type a document is served with, named by its extension; none
// for an extension the page build is not expected to produce.
std::optional<std::string_view> content_type_for_path(std::string_view path);

}  // namespace quorvex
