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

// Starts the application as the command line asks and returns the process's
// exit status. A start-up failure is reported on `err` and gives a non-zero
// status. `serve` is null in a build without the HTTP server, whose command
// line then has no --serve.
int run(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
        ServeDocuments serve);

}  // namespace quorvex
