#include "links.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ExternalUrlScope, AcceptsTheFourSchemesInAnyLetterCase) {
  for (const char* url : {
           "http://example.org",
           "https://www.example.org/path?q=1#frag",
           "HTTPS://EXAMPLE.ORG/",
           "Http://example.org:8080/x",
           "https://user@example.org/",
           "https://[2001:db8::1]:443/",
           "https://xn--fiqs8s.cn/",
           "mailto:nurse@example.org",
           "MAILTO:nurse@example.org?subject=%E5%8C%BB",
           "tel:+86-10-1234-5678",
           "TEL:120",
       }) {
    EXPECT_TRUE(quorvex::is_external_url_allowed(url)) << url;
  }
}

TEST(ExternalUrlScope, RefusesOtherSchemesRelativeEmptyAndMalformedUrls) {
  for (const std::string& url : std::initializer_list<std::string>{
           "ftp://example.org/file",
           "file:///etc/passwd",
           "javascript:alert(1)",
           "data:text/html,<b>x</b>",
           "quorvex://localhost/calc/bmi",
           "/calc/bmi",
           "calc/bmi",
           "//example.org",
           "",
           "https:",
           "https://",
           "https:///path",
           "http:example.org",
           "https://exa mple.org",
           "https://example.org/\n",
           " https://example.org",
           "https://example.org:80a/",
           "https://[::1/",
           "mailto:",
           "tel:",
           "1http://example.org",
           ":https://example.org",
           "https://例子.cn",
           "https://" + std::string(9000, 'a') + ".org",
       }) {
    EXPECT_FALSE(quorvex::is_external_url_allowed(url)) << url.substr(0, 40);
  }
}

}  // namespace
