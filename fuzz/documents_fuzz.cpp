// The document lookup: any request path against the table compiled into the
// program.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "assets.hpp"
#include "documents.hpp"
#include "require.hpp"

using quorvex::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = quorvex::fuzz::as_text(data, size);
  const auto& table = quorvex::bundled_assets();
  const auto entries = table.entries();

  const auto& found = quorvex::find_document(table, path);
  // Compares addresses, not contents: the lookup has to return a reference into the table itself,
  // and an equal copy would fail.
  require(std::ranges::any_of(entries, [&](const auto& entry) { return &entry == &found; }),
          "the document is an entry of the table");

  // Cuts at whichever of ? and # comes first, so "/calc/bmi?x=1" is looked up as "/calc/bmi". With
  // neither, find_first_of gives npos and the whole path stays.
  const auto requested = path.substr(0, path.find_first_of("?#"));
  const bool stored =
      std::ranges::any_of(entries, [&](const auto& entry) { return entry.path == requested; });
  require(found.path == (stored ? requested : std::string_view("/index.html")),
          "a stored path gets its own document and any other path the page document");

  const auto served = quorvex::serve_document(table, path);
  // The body is checked by its length against raw_size; its bytes are not compared.
  require(served.path == found.path && served.content_type == found.content_type &&
              served.body.size() == found.raw_size,
          "the served document is the one found, whole");
  return 0;
}
