#pragma once

#include <exception>
#include <type_traits>

namespace quorvex {

// Code called back from C frames or COM must never let an exception unwind
// through them. Runs body() and, should it throw, answers fail(reason) instead;
// fail must not throw and gives the callback's result.
template <typename Body, typename Fail>
std::invoke_result_t<Body> run_guarded(Body&& body, Fail&& fail) noexcept {
  try {
    return body();
  } catch (const std::exception& error) {
    return fail(error.what());
  } catch (...) {
    return fail("unknown exception");
  }
}

}  // namespace quorvex
