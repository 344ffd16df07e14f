#include "origin.hpp"

#include "links.hpp"

namespace quorvex {

bool is_app_uri(std::string_view uri) { return uri.starts_with(kAppOrigin); }

bool is_navigation_allowed(std::string_view uri) { return is_app_uri(uri); }

NewWindowAction decide_new_window(const NewWindowRequest& request) {
  const bool left_alone = request.link_click && (request.mouse_button != 1 || request.alt ||
                                                 request.meta || request.super);
  if (left_alone || !is_external_url_allowed(request.uri)) return NewWindowAction::drop;
  return NewWindowAction::open_externally;
}

}  // namespace quorvex
