/*
 * Maps a path to a content type by comparing the last extension of its final segment with a fixed,
 * case-sensitive list.
 */
#include "content_types.hpp"

#include <array>
#include <utility>

namespace quorvex {

std::optional<std::string_view> content_type_for_path(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kTypes{{
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".ico", "image/x-icon"},
      {".json", "application/json"},
      {".woff2", "font/woff2"},
  }};
  const auto slash = path.rfind('/');
  // Dots in directory names must not count: "/v1.2/readme" has no extension and gives none.
  const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  // The extension keeps its dot, as the table's keys do: "app.min.js" gives ".js".
  const auto extension = name.substr(dot);
  for (const auto& [known, type] : kTypes) {
    if (extension == known) return type;
  }
  return std::nullopt;
}

}  // namespace quorvex
