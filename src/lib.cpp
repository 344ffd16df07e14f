/*
 * Carries a start from command line to exit status. run parses the arguments against what the
 * platform offers, then prints help or the version, serves over HTTP, or opens the window. Status
 * 2 means the arguments were refused, 1 that the chosen action threw a standard exception, and 0
 * that it returned normally.
 */
#include "lib.hpp"

#include <exception>
#include <ostream>

#include "assets.hpp"
#include "commands.hpp"
#include "config.hpp"
#include "embedded.hpp"
#include "options.hpp"
#include "shell/shell.hpp"

namespace quorvex {

namespace {

void open_window(const OpenWindow& request) {
  // The shell is declared before the command handler because the handler's opener keeps a
  // reference to it; the shell must outlive any call of that opener.
  auto shell = shell::create_desktop_shell({.automation = request.automation});
  const CommandHandler commands(
      [&shell](const std::string& url) { shell->open_with_default_handler(url); });
  // The click interceptor hands external links opened in a new window to the
  // host, which sends them to the system's default handler.
  const std::string_view scripts[] = {embedded::click_interceptor_js()};
  const shell::AppContext context{
      .config = kAppConfig,
      .assets = bundled_assets(),
      .commands = commands,
      .document_start_scripts = scripts,
      .icon_png = embedded::app_icon_png(),
  };
  shell->run(context);
}

}  // namespace

int run(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
        const Platform& platform) {
  // The same offer goes to the parser and to the usage text, so the help matches what is accepted.
  const OfferedOptions offered{.serve = platform.serve != nullptr,
                               .automation = platform.automation};
  const auto parsed = parse_options(arguments, offered);
  if (const auto* reason = std::get_if<std::string>(&parsed)) {
    err << "quorvex: " << *reason << "\n\n" << usage_text(offered);
    return 2;
  }
  const auto& command = std::get<Command>(parsed);
  try {
    if (std::holds_alternative<ShowHelp>(command)) {
      out << usage_text(offered);
    } else if (std::holds_alternative<ShowVersion>(command)) {
      out << kAppConfig.product_name << ' ' << kAppConfig.version << '\n';
    } else if (const auto* request = std::get_if<ServeOverHttp>(&command)) {
      // The pointer is not tested here: this relies on the parser yielding ServeOverHttp only when
      // offered.serve is true.
      platform.serve(bundled_assets(), request->address, out);
    } else {
      open_window(std::get<OpenWindow>(command));
    }
  } catch (const std::exception& error) {
    err << "fatal: running the " << kAppConfig.product_name
        << " application failed: " << error.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace quorvex
