#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace quorvex {

// Starts the application as the command line asks and returns the process's
// exit status. A start-up failure is reported on `err` and gives a non-zero
// status.
int run(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

}  // namespace quorvex
