// The link scope: which URLs the page may hand to the system's default
// handler.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "links.hpp"
#include "require.hpp"

namespace {

using quorvex::is_external_url_allowed;
using quorvex::fuzz::require;

// Changes the case of the first scheme_end bytes only and leaves the rest of the URL as it was.
// The lambda takes unsigned char because toupper and tolower are undefined for negative values,
// which bytes from 0x80 up would be as plain char.
std::string with_scheme_case(std::string url, std::size_t scheme_end, bool upper) {
  std::transform(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(scheme_end), url.begin(),
                 [upper](unsigned char c) {
                   return static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
                 });
  return url;
}

bool is_printable_ascii(char c) {
  // Both bounds are exclusive, so the blank (0x20) and DEL (0x7f) are out as well.
  const auto byte = static_cast<unsigned char>(c);
  return byte > 0x20 && byte < 0x7f;
}

// What a dialler may read: the number's characters, escapes of blanks and #,
// and the ;ext= and ;isub= parameters.
bool is_dial_text(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) ||
         std::string_view("+-().*#;=%extisubEXTISUB").find(c) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string url(quorvex::fuzz::as_text(data, size));
  const bool allowed = is_external_url_allowed(url);

  const auto colon = url.find(':');
  if (colon != std::string::npos) {
    // This runs before the early return, so refused URLs are held to it too: changing the case
    // must not get one admitted.
    require(is_external_url_allowed(with_scheme_case(url, colon, true)) == allowed &&
                is_external_url_allowed(with_scheme_case(url, colon, false)) == allowed,
            "the scheme's letter case does not change the answer");
  }
  if (!allowed) return 0;

  require(std::all_of(url.begin(), url.end(), is_printable_ascii),
          "an admitted URL has no blank, control character or byte outside printable ASCII");
  const auto scheme = with_scheme_case(url.substr(0, colon), colon, false);
  const auto rest = std::string_view(url).substr(colon + 1);
  if (scheme == "http" || scheme == "https") {
    require(rest.starts_with("//"), "an admitted web URL names a host");
    // The search starts behind the two slashes, and subtracting 2 turns the position into a
    // length: in "//host/a" the slash is at 6, giving the 4 characters of "host". When nothing
    // ends the authority, npos - 2 still exceeds the length and substr takes all that is left.
    const auto authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    require(!authority.empty() && authority.find('@') == std::string_view::npos,
            "an admitted web URL has a host and no user information");
    // colon + 3 is the place just after "://", so the added text lands directly before the host.
    require(!is_external_url_allowed(url.substr(0, colon + 3) + "bank.example@" +
                                     url.substr(colon + 3)),
            "user information put before the host is refused");
  } else if (scheme == "mailto") {
    // Joins the extra header to an existing query with &, or starts one with ?, so that it is read
    // as a header of its own.
    const auto separator = rest.find('?') == std::string_view::npos ? "?" : "&";
    // Spellings a mail program reads as the same header.
    for (const auto* header : {"attach", "Attachment", "%61ttach"}) {
      require(!is_external_url_allowed(url + separator + header + "=/etc/passwd"),
              "a mail URL that asks for an attachment is refused");
    }
  } else {
    require(scheme == "tel", "an admitted URL is http, https, mailto or tel");
    require(std::all_of(rest.begin(), rest.end(), is_dial_text),
            "an admitted tel URL holds a phone number and its parameters only");
  }
  return 0;
}
