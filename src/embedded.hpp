#pragma once

#include <span>
#include <string_view>

// Files compiled into the program by the build (see tools/embed.cpp).
namespace quorvex::embedded {

// The script injected into every page to hand external links to the host.
std::string_view click_interceptor_js();
// The window icon.
std::span<const unsigned char> app_icon_png();
// The Windows build's bridge that gives the page window.webkit.messageHandlers
// over WebView2's web messages.
std::string_view command_bridge_js();

}  // namespace quorvex::embedded
