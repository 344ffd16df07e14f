#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <ostream>
#include <stop_token>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "assets.hpp"
#include "guard.hpp"
#include "listen_address.hpp"

namespace quorvex {

// Whether a request's Accept-Encoding field value lets the stored Brotli bytes
// be sent as they are ("br" or "*" with a nonzero q value).
bool accepts_brotli(std::string_view accept_encoding);

// libmicrohttpd calls back from C frames, which an exception must never
// unwind. Each of the server's callbacks runs its body through this: a failure
// is written to `log` as "TASK failed: REASON" and answered by recover(),
// which must not throw and gives the callback's result.
template <typename Body, typename Recover>
std::invoke_result_t<Body> guarded_callback(std::ostream& log, const char* task, Body&& body,
                                            Recover&& recover) noexcept {
  return run_guarded(std::forward<Body>(body),
                     [&](const char* reason) -> std::invoke_result_t<Body> {
                       log << task << " failed: " << reason << std::endl;
                       return recover();
                     });
}

struct ServeLimits {
  // A request head (request line and header fields) must be complete this
  // long after the connection opens or after the previous response.
  std::chrono::milliseconds head_deadline{10'000};
};

// Serves the stored documents over HTTP with the same fallback as the window:
// one event loop in the calling thread, GET and HEAD only, for clients that
// name this server in their Host field.
class DocumentServer {
 public:
  // Listens at once. Throws std::runtime_error when it cannot (for example
  // when the port is taken: the port is never shared).
  DocumentServer(const BundledAssetTable& table, const ListenAddress& address,
                 ServeLimits limits = {});
  ~DocumentServer();
  DocumentServer(const DocumentServer&) = delete;
  DocumentServer& operator=(const DocumentServer&) = delete;

  // "http://HOST:PORT/" with the port actually bound.
  std::string url() const;

  // Answers requests until `stop` is requested.
  void run(std::stop_token stop = {});

 private:
  struct Loop;
  std::unique_ptr<Loop> loop_;
};

// Serves until SIGINT or SIGTERM, after printing "Serving Quorvex on URL" to
// `out`, and then returns. Throws std::runtime_error when it cannot listen.
void serve_documents(const BundledAssetTable& table, const ListenAddress& address,
                     std::ostream& out);

}  // namespace quorvex
