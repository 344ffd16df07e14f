#pragma once

// The stand-in engine's record: one line per event, a name and then fields
// `key=value`, all separated by tabs. Values are UTF-8 with backslash, tab
// and line breaks escaped, so every line holds exactly one event.

#include <string>
#include <string_view>

namespace quorvex::stand_in {

inline std::string escape_value(std::string_view value) {
  std::string escaped;
  for (const char c : value) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

inline std::string unescape_value(std::string_view value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      text += value[i];
      continue;
    }
    switch (value[++i]) {
      case 't':
        text += '\t';
        break;
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      default:
        text += value[i];
    }
  }
  return text;
}

}  // namespace quorvex::stand_in
