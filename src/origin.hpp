#pragma once

#include <optional>
#include <string_view>

namespace quorvex {

// The app's private origin. The window's documents are served under it from
// the asset table, and the window never leaves it.
inline constexpr std::string_view kAppScheme = "quorvex";
inline constexpr std::string_view kAppOrigin = "quorvex://localhost/";

// Whether a URI names a document of the app's origin. Only the exact prefix
// counts, so look-alikes such as quorvex://localhost.evil/ or
// quorvex://localhost@host/ are foreign. The engine hands over URIs in their
// canonical form.
bool is_app_uri(std::string_view uri);

// The request path of a URI of the app's origin, from its "/" up to any query
// or fragment ("quorvex://localhost/calc/bmi?x#y" gives "/calc/bmi"); none for
// a foreign URI. For engines that hand the shell whole URIs.
std::optional<std::string_view> app_request_path(std::string_view uri);

// Whether the window may navigate to this URI: only within the app's origin.
bool is_navigation_allowed(std::string_view uri);

// The page asks for a new window: a link with target "_blank", a click with
// Ctrl or Shift held, or a script's window.open().
struct NewWindowRequest {
  std::string_view uri;
  // Whether a click on a link asked for it; otherwise a script did.
  bool link_click = false;
  // The clicking button as X numbers them (1 primary, 2 middle, 3 secondary),
  // 0 when no button was involved.
  unsigned mouse_button = 0;
  bool alt = false;
  bool meta = false;
  bool super = false;
};

enum class NewWindowAction {
  open_externally,  // hand the URI to the system's default handler
  drop,
};

// The app opens no second window. A new-window request goes to the default
// handler when its URI is in the external link scope, except for the clicks
// the page's link rules leave alone: another button than the primary one, or
// Alt, Meta or Super held.
NewWindowAction decide_new_window(const NewWindowRequest& request);

}  // namespace quorvex
