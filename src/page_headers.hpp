#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quorvex {

struct HeaderField {
  std::string_view name;
  std::string_view value;
};

// The header fields a document of `content_type` carries wherever it is
// served (over HTTP and in the window): the page document (HTML) gets its
// content security policy and is never framed; other documents get none.
std::span<const HeaderField> document_header_fields(std::string_view content_type);

// A document's whole header as one text of "Name: value" lines joined by
// CRLF, its content type first, for engines that take a response's header so.
std::string document_header_text(std::string_view content_type);

}  // namespace quorvex
