/*
 * Converts text between UTF-8 and UTF-16 by calling the Windows API twice, first to measure the
 * result and then to fill a string of that size.
 */
#include "wide_text.hpp"

#include <windows.h>

#include <limits>
#include <stdexcept>

namespace quorvex::shell {

namespace {

// The API takes lengths as int, and a length of -1 would mean null-terminated input, so larger
// sizes throw before the cast.
int checked_length(std::size_t size) {
  if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw std::length_error("text too long to convert");
  }
  return static_cast<int>(size);
}

}  // namespace

std::wstring to_wide(std::string_view utf8) {
  // The API treats a length of zero as an error, so empty text never reaches it.
  if (utf8.empty()) return {};
  const int length = checked_length(utf8.size());
  const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), needed);
  return wide;
}

std::string to_utf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int length = checked_length(utf16.size());
  const int needed =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, utf8.data(), needed, nullptr, nullptr);
  return utf8;
}

}  // namespace quorvex::shell
