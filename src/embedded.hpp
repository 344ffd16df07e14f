#pragma once

#include <span>
#include <string_view>

// Files compiled into the program by the build (see tools/embed.cpp).
namespace quorvex::embedded {

// The script injected into every page to hand external links to the host.
std::string_view click_interceptor_js();
// The window icon.
std::span<const unsigned char> app_icon_png();

}  // namespace quorvex::embedded
