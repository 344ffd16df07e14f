#include "page_headers.hpp"

#include <array>

namespace quorvex {

namespace {

// Only the page's own script runs: no inline script, no eval. Tool forms
// render their own <style> blocks, so inline styles stay allowed.
constexpr std::array kPageHeaderFields = {
    HeaderField{"Content-Security-Policy",
                "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; "
                "img-src 'self' data:; font-src 'self'; connect-src 'self'; object-src 'none'; "
                "base-uri 'none'; form-action 'none'; frame-ancestors 'none'"},
    HeaderField{"X-Frame-Options", "DENY"},
};

}  // namespace

std::span<const HeaderField> document_header_fields(std::string_view content_type) {
  if (content_type.starts_with("text/html")) return kPageHeaderFields;
  return {};
}

std::string document_header_text(std::string_view content_type) {
  std::string text = "Content-Type: " + std::string(content_type);
  for (const auto& field : document_header_fields(content_type)) {
    text += "\r\n" + std::string(field.name) + ": " + std::string(field.value);
  }
  return text;
}

}  // namespace quorvex
