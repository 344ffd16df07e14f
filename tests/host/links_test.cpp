/*
 * Pins down which URLs is_external_url_allowed lets out of the application, using tables of
 * strings with one verdict per test. The first table holds accepted http, https, mailto and tel
 * forms, the second holds foreign schemes and broken syntax, and the third holds URLs whose parts
 * could mislead the user or a receiving program. The tests share no state, and several rows come
 * in pairs that sit on either side of one limit, so a limit has to be changed in both tables.
 */
#include "links.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ExternalUrlScope, AcceptsTheFourSchemesInAnyLetterCase) {
  // 63 characters is the longest label DNS permits, so a host built from it sits right at the
  // limit.
  const std::string label63(63, 'a');
  // The list type is spelled out because literals and std::string concatenations are mixed in it,
  // from which no common element type could be deduced. The longest accepted host is 63 + 1 + 63 +
  // 1 + 63 + 1 + 61 = 253 characters. Mail field names count after percent-decoding and in either
  // case: %73ubject is read as subject.
  for (const std::string& url : std::initializer_list<std::string>{
           "http://example.org",
           "https://www.example.org/path?q=1#frag",
           "HTTPS://EXAMPLE.ORG/",
           "Http://example.org:8080/x",
           "https://[2001:db8::1]:443/",
           "http://[::1]/",
           "http://[::ffff:127.0.0.1]/",
           "http://example.org:/",
           "http://example.org:65535/",
           "http://example.org:0080/",
           "https://example.org/path@here?who=a@b",
           "https://xn--fiqs8s.cn/",
           "https://xn--55qx5d.xn--fiqs8s/",
           "http://localhost:8080/",
           "https://a-b.x1.example.org/",
           "https://example.org./",
           "https://" + label63 + ".org/",
           "https://" + label63 + "." + label63 + "." + label63 + "." + std::string(61, 'a') + "/",
           "http://127.0.0.1/",
           "http://0.0.0.0:80/",
           "http://255.255.255.255/",
           "https://1.example.org/",
           "http://[fe80::1]/",
           "http://[2001:DB8::A]/",
           "mailto:nurse@example.org",
           "MAILTO:nurse@example.org?subject=%E5%8C%BB",
           "mailto:nurse@example.org?subject=x&body=attach%20the%20report&cc=a@b.c",
           "mailto:nurse@example.org?Subject=x&BODY=y&To=a@b.c&bcc=d@e.f",
           "mailto:nurse@example.org?%73ubject=x",
           "mailto:nurse@example.org?",
           "mailto:nurse@example.org?subject=x&&body=y&",
           "tel:+86-10-1234-5678",
           "TEL:120",
           "tel:(010)%201234.5678",
           "tel:*21%23",
           "tel:*21#",
           "tel:+86-10-1234-5678;ext=123",
           "tel:+86-10-1234-5678;EXT=12;isub=1-2",
       }) {
    // A failed expectation does not end the loop, so the URL is printed to tell which row it was.
    EXPECT_TRUE(quorvex::is_external_url_allowed(url)) << url;
  }
}

TEST(ExternalUrlScope, RefusesOtherSchemesRelativeEmptyAndMalformedUrls) {
  // Being relative or empty is reason enough for refusal, and so is white space anywhere, even one
  // leading blank or a trailing newline. A host in raw Chinese characters is refused here while
  // its xn-- spelling is accepted above.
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
    // Only the first 40 characters are printed, since the last row is more than 9000 long. Cutting
    // from position 0 is also valid for the empty URL.
    EXPECT_FALSE(quorvex::is_external_url_allowed(url)) << url.substr(0, 40);
  }
}

// URLs that are well formed but would show the user one thing and do another.
TEST(ExternalUrlScope, RefusesMisleadingOrDangerousParts) {
  // Used one step past the limit here: three such labels, three dots and a last label of 62 make
  // 254 characters, one more than the longest accepted host.
  const std::string label63(63, 'a');
  for (const std::string& url : std::initializer_list<std::string>{
           // User information hides the real host.
           "https://bank.example@evil.example/",
           "https://@x/",
           "https://a:b@x/",
           "https://user@example.org/",
           "http://a@b@c/",
           // A bracketed host must be an IPv6 address without a zone.
           "http://[x]/",
           "http://[127.0.0.1]/",
           "http://[]/",
           "http://[fe80::1%25eth0]/",
           "http://[::1]x/",
           "http://[::1]:99999/",
           "http://[fe80::1%eth0]/",
           "http://[::1]]/",
           // A host is a DNS name: no escapes, brackets or other characters a
           // browser might decode or repair into another host.
           "http://good.com%40evil.com/",
           "http://a%00b/",
           "http://a[b]c/",
           "http://a]/",
           "https://%E4%BE%8B%E5%AD%90.cn/",
           "https://" + std::string(64, 'a') + ".org/",
           "https://" + label63 + "." + label63 + "." + label63 + "." + std::string(62, 'a') + "/",
           "https://-a.org/",
           "https://a-.org/",
           "https://a..org/",
           "https://.a.org/",
           "https://example.org../",
           "https://a_b.org/",
           "https://a.org,evil.org/",
           // Numbers that browsers read as an IPv4 address must be its plain
           // four-part form.
           "http://256.0.0.1/",
           "http://1.2.3/",
           "http://1.2.3.4.5/",
           "http://127.1/",
           "http://2130706433/",
           "http://0x7f.0.0.1/",
           "http://127.0.0.0x1/",
           "http://010.0.0.1/",
           "http://1.2.3.4./",
           "http://example.123/",
           "http://example.0x/",
           // A port is digits up to 65535.
           "http://example.org:65536/",
           "http://example.org:4294967297/",
           "http://example.org:-1/",
           "http://:80/",
           // Mail headers that attach the user's files.
           "mailto:a@b.c?attach=/etc/passwd",
           "mailto:a@b.c?ATTACH=/etc/passwd",
           "mailto:a@b.c?subject=x&attachment=/home/me/.ssh/id_rsa",
           "mailto:a@b.c?Attachment=x",
           "mailto:a@b.c?%61ttach=/etc/passwd",
           "mailto:a@b.c?%41TTACHMENT=/etc/passwd",
           "mailto:?attach=/etc/passwd",
           // Header fields beyond the expected ones, which some mail programs act on.
           "mailto:a@b.c?insert=/etc/passwd",
           "mailto:a@b.c?subject=x&%69nsert=/etc/passwd",
           "mailto:a@b.c?X-Foo=1",
           "mailto:a@b.c?attachments=1",
           "mailto:a@b.c?xattach=2",
           "mailto:a@b.c?=x",
           "mailto:a@b.c?subject%00=x",
           "mailto:a@b.c?%2573ubject=x",
           // A tel URL is a phone number and nothing else.
           "tel:javascript:alert(1)",
           "tel:120abc",
           "tel:+",
           "tel:-()",
           "tel:120%0a",
           "tel:120%2",
           "tel:120;phone-context=example.org",
           "tel:120;ext=",
           "tel:120;ext",
           "tel:120;ext=1a",
           "tel:120;",
           "tel:;ext=1",
       }) {
    // The verdict carries no reason, so a row passes whichever rule refuses it. A new row should
    // therefore be wrong in one way only, or it will not test the rule it was added for.
    EXPECT_FALSE(quorvex::is_external_url_allowed(url)) << url;
  }
}

}  // namespace
