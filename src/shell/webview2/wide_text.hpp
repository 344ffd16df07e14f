#pragma once

#include <string>
#include <string_view>

namespace quorvex::shell {

// Windows speaks UTF-16; the core speaks UTF-8. Invalid sequences become
// U+FFFD either way rather than failing.
std::wstring to_wide(std::string_view utf8);
std::string to_utf8(std::wstring_view utf16);

}  // namespace quorvex::shell
