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
  std::span<const unsigned char> icon_png;
};

struct ShellSettings {
  bool automation = false;  // let WebDriver drive the window
};

// The platform layer: a native window hosting the system web view, serving
// the app's private origin from the asset table. One backend per engine.
class DesktopShell {
 public:
  virtual ~DesktopShell() = default;

  // Injects the click interceptor into every page at document start, so that
  // external links reach the external opener, and sends the page's
  // new-window requests there too.
  virtual void enable_link_interception() = 0;
  // Page calls go to `handler`, which must outlive run().
  virtual void set_command_handler(const CommandHandler& handler) = 0;
  // Opens a URL with the system's default handler for its scheme.
  virtual void open_with_default_handler(const std::string& url) = 0;
  // Opens the window and serves it until it is closed. Throws
  // std::runtime_error when the window cannot be created.
  virtual void run(const AppContext& context) = 0;
};

// Throws std::runtime_error when the platform cannot start (no display).
std::unique_ptr<DesktopShell> create_desktop_shell(const ShellSettings& settings);

}  // namespace quorvex::shell
