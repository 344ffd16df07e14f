#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "../assets.hpp"
#include "../commands.hpp"
#include "../config.hpp"

namespace quorvex::shell {

// What the window is built from.
struct AppContext {
  const AppConfig& config;
  const BundledAssetTable& assets;
  // Answers the page's command calls.
  const CommandHandler& commands;
  // Run in the top frame of every document before the page's own scripts.
  std::span<const std::string_view> document_start_scripts;
  std::span<const unsigned char> icon_png;
};

struct ShellSettings {
  bool automation = false;  // let WebDriver drive the window
};

// The platform layer: a native window hosting the system web view. A backend
// adapts one engine: it serves the app's origin from the asset table and
// carries out what the core decides for navigations, new windows and crashes
// of the web process.
class DesktopShell {
 public:
  virtual ~DesktopShell() = default;

  // Opens a URL with the system's default handler for its scheme.
  virtual void open_with_default_handler(const std::string& url) = 0;
  // Opens the window and serves it until it is closed. Throws
  // std::runtime_error when the window cannot be created.
  virtual void run(const AppContext& context) = 0;
};

// Throws std::runtime_error when the platform cannot start (no display).
std::unique_ptr<DesktopShell> create_desktop_shell(const ShellSettings& settings);

}  // namespace quorvex::shell
