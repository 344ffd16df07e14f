#pragma once

#include <type_traits>
#include <utility>

#include "../guard.hpp"

namespace quorvex::shell {

// Logs a callback's failure where the backend logs (each backend defines it).
void report_callback_failure(const char* task, const char* reason) noexcept;

// Engines call back from C frames or COM, which an exception must never
// unwind. Every callback runs its body through guarded(): a failure is logged
// as `task` and answered by recover(reason), which must leave the engine in a
// safe state (finish a request, reject a message, ignore a decision) and
// gives the callback's result.
template <typename Body, typename Recover>
std::invoke_result_t<Body> guarded(const char* task, Body&& body, Recover&& recover) noexcept {
  return run_guarded(std::forward<Body>(body),
                     [&](const char* reason) -> std::invoke_result_t<Body> {
                       report_callback_failure(task, reason);
                       return recover(reason);
                     });
}

// For a callback whose failure needs no answer beyond the log: gives the
// callback's default result.
template <typename Body>
std::invoke_result_t<Body> guarded(const char* task, Body&& body) noexcept {
  return guarded(task, std::forward<Body>(body),
                 [](const char*) { return std::invoke_result_t<Body>(); });
}

}  // namespace quorvex::shell
