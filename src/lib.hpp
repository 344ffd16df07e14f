#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

#include "assets.hpp"
#include "listen_address.hpp"

namespace quorvex {

// Serves the documents over HTTP until the process ends, after printing where.
using ServeDocuments = void (*)(const BundledAssetTable& table, const ListenAddress& address,
                                std::ostream& out);

// What the platform's build has besides the window.
struct Platform {
  // Null where the build has no HTTP server: its command line has no --serve.
  ServeDocuments serve = nullptr;
  // Whether its engine lets WebDriver drive the window (--automation).
  bool automation = false;
};

// Starts the application as the command line asks and returns the process's
// exit status. A start-up failure is reported on `err` and gives a non-zero
// status.
int run(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
        const Platform& platform);

}  // namespace quorvex
