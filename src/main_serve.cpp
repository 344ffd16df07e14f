// The served mode alone, for builds without the window (the sanitizer build
// runs the serve tests against it): `quorvex_serve --serve HOST:PORT` serves
// the page as `quorvex --serve HOST:PORT` does, with the same exit statuses.

#include <exception>
#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

#include "assets.hpp"
#include "options.hpp"
#include "serve.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto parsed = quorvex::parse_options(arguments, {.serve = true});
  const auto* command = std::get_if<quorvex::Command>(&parsed);
  const auto* serve = command != nullptr ? std::get_if<quorvex::ServeOverHttp>(command) : nullptr;
  if (serve == nullptr) {
    std::cerr << "usage: quorvex_serve --serve HOST:PORT\n";
    return 2;
  }
  try {
    quorvex::serve_documents(quorvex::bundled_assets(), serve->address, std::cout);
  } catch (const std::exception& error) {
    std::cerr << "quorvex_serve: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
