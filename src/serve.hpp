#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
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

// A request's header field as the server's parser hands it over: the name as
// sent, the value without the whitespace around it.
struct RequestField {
  std::string_view name;
  std::string_view value;
};

// The status a request head is refused with, or nothing when it may be
// answered. `served` is the address the server listens on, with the port it
// bound; `target` the request target as the server reads it (the query cut
// off, then percent-decoded). In this order:
// - 431: more header fields than a page's request needs;
// - 400: a field name that is not a token (whitespace before the colon), a
//   Content-Length that is not one decimal number, more than one
//   Content-Length (even with equal values) or more than one Host: the
//   framing or the target is in doubt;
// - 421: a Host field, or the authority of an absolute-form target, that does
//   not name this server (its address, compared as an address, or localhost,
//   with its port; no port only when that is 80). Both are checked: a client
//   sending the absolute form sends the same authority as its Host;
// - 413: a body longer than a page's request carries, or a transfer coding;
// - 405: a method other than GET and HEAD;
// - 400: a target neither in origin form ("/...") nor in absolute form.
std::optional<unsigned> request_head_refusal(const ListenAddress& served, std::string_view method,
                                             std::string_view target,
                                             std::span<const RequestField> fields);

// The path a target asks for: the target itself in origin form, the path of an
// absolute-form target ("/" when it has none).
std::string_view requested_path(std::string_view target);

// An exception leaving one of the server's handlers would end its event loop
// and every connection with it. Each handler runs its body through this: a
// failure is written to `log` as "TASK failed: REASON" and answered by
// recover(), which must not throw and gives the handler's result.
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
  // Connections served at once; further clients wait in the listen queue
  // until one closes.
  std::size_t connection_limit = 512;
};

// Serves the stored documents over HTTP with the same fallback as the window:
// one event loop in the calling thread, GET and HEAD only, for clients that
// name this server in their Host field. Every refused request is answered
// once, by the server itself, and its connection closed: nothing after a head
// in doubt is read as a request.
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
