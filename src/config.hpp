#pragma once

#include <string_view>

namespace quorvex {

// The one window the application opens. Sizes are logical pixels of the
// content area.
struct WindowRecord {
  std::string_view label;
  std::string_view title;
  double width;
  double height;
  // The web view is pointed at the origin's root; "/" is answered with this
  // document, so the page's router starts on "/".
  std::string_view start_document;
};

// Fixed when the program is built; nothing is read at run time.
struct AppConfig {
  std::string_view product_name;
  std::string_view version;
  std::string_view identifier;
  std::string_view company;
  WindowRecord main_window;
};

inline constexpr AppConfig kAppConfig{
    .product_name = "Quorvex",
    .version = "0.1.0",
    .identifier = "com.brellik.quorvex",
    .company = "brellik",
    .main_window =
        {
            .label = "main",
            .title = "Quorvex",
            .width = 800.0,
            .height = 600.0,
            .start_document = "index.html",
        },
};

}  // namespace quorvex
