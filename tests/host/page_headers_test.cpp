#include "page_headers.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Engines that take a response's header as text (WebView2) get the same
// fields as the HTTP server and the Linux window, one CRLF-separated line each.
TEST(DocumentHeaderText, ThePageCarriesItsPolicyOtherDocumentsOnlyTheirType) {
  const std::string page = quorvex::document_header_text("text/html; charset=utf-8");
  std::string expected = "Content-Type: text/html; charset=utf-8";
  for (const auto& field : quorvex::document_header_fields("text/html; charset=utf-8")) {
    expected += "\r\n" + std::string(field.name) + ": " + std::string(field.value);
  }
  EXPECT_EQ(page, expected);
  EXPECT_NE(page.find("\r\nContent-Security-Policy: default-src 'self';"), std::string::npos);
  EXPECT_NE(page.find("\r\nX-Frame-Options: DENY"), std::string::npos);
  EXPECT_FALSE(page.ends_with("\r\n"));

  EXPECT_EQ(quorvex::document_header_text("image/svg+xml"), "Content-Type: image/svg+xml");
  EXPECT_EQ(quorvex::document_header_text("text/javascript; charset=utf-8"),
            "Content-Type: text/javascript; charset=utf-8");
}

}  // namespace
