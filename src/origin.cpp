#include "origin.hpp"

#include "links.hpp"

namespace quorvex {

bool is_app_uri(std::string_view uri) { return uri.starts_with(kAppOrigin); }

std::optional<std::string_view> app_request_path(std::string_view uri) {
  if (!is_app_uri(uri)) return std::nullopt;
  // The origin's own "/" starts the path.
  auto path = uri.substr(kAppOrigin.size() - 1);
  return path.substr(0, path.find_first_of("?#"));
}

bool is_navigation_allowed(std::string_view uri) { return is_app_uri(uri); }

NewWindowAction decide_new_window(const NewWindowRequest& request) {
  const bool left_alone = request.link_click && (request.mouse_button != 1 || request.alt ||
                                                 request.meta || request.super);
  if (left_alone || !is_external_url_allowed(request.uri)) return NewWindowAction::drop;
  return NewWindowAction::open_externally;
}

}  // namespace quorvex
