/*
 * Checks the table of compressed page files built into the program against the build directory on
 * disk, and the lookup that turns a request path into a document. Requests that match no stored
 * file fall back to the page document. Small tables made here with the Brotli encoder cover what
 * the real one cannot show: damaged data and a missing page.
 */
#include "documents.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "assets.hpp"
#include "content_types.hpp"
#include "read_file.hpp"

namespace fs = std::filesystem;

namespace {

using quorvex::test::read_file;

// Finds the script by its extension, as its full name is not fixed here. Without a script the
// result is empty.
std::string bundled_script_path() {
  for (const auto& asset : quorvex::bundled_assets().entries()) {
    if (asset.path.ends_with(".js")) return std::string(asset.path);
  }
  return {};
}

const std::string kPage = read_file(fs::path(QUORVEX_UI_DIST) / "index.html");

// Works in both directions: each file on disk must be in the table with equal content, and the
// equal counts at the end rule out entries that have no file.
TEST(BundledAssets, HoldsEveryFileOfThePageBuildByteForByte) {
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(QUORVEX_UI_DIST)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    // Table paths start with a slash and use forward slashes, which generic_string gives on
    // Windows as well.
    const auto path = "/" + fs::relative(entry.path(), QUORVEX_UI_DIST).generic_string();
    const auto* asset = quorvex::bundled_assets().find(path);
    // Has to be an assertion that ends the test, since the pointer is dereferenced next.
    ASSERT_NE(asset, nullptr) << path;
    EXPECT_EQ(quorvex::decompress(*asset), read_file(entry.path())) << path;
    // Demands a real saving, so a file too small or too dense to shrink would fail here.
    EXPECT_LT(asset->brotli.size(), asset->raw_size) << path << " is not compressed";
  }
  EXPECT_EQ(quorvex::bundled_assets().entries().size(), files);
}

std::size_t bundled_count(std::string_view prefix, std::string_view suffix) {
  const auto& entries = quorvex::bundled_assets().entries();
  return static_cast<std::size_t>(
      std::count_if(entries.begin(), entries.end(), [&](const auto& asset) {
        return asset.path.starts_with(prefix) && asset.path.ends_with(suffix);
      }));
}

TEST(BundledAssets, HoldsThePageScriptStylesheetLogoAndIcon) {
  EXPECT_NE(quorvex::bundled_assets().find("/index.html"), nullptr);
  EXPECT_NE(quorvex::bundled_assets().find("/logo.svg"), nullptr);
  EXPECT_NE(quorvex::bundled_assets().find("/favicon.svg"), nullptr);
  // Exactly one match is required, so a second bundle left in the build directory is noticed too.
  EXPECT_EQ(bundled_count("/assets/index-", ".js"), 1U);
  EXPECT_EQ(bundled_count("/assets/index-", ".css"), 1U);
}

struct Served {
  std::string request;
  std::string document;  // empty: the request path itself
};

// The quotes keep the empty request visible in the test output.
void PrintTo(const Served& served, std::ostream* out) { *out << '"' << served.request << '"'; }

class ServeDocument : public testing::TestWithParam<Served> {};

TEST_P(ServeDocument, AnswersWithTheStoredDocument) {
  const auto& [request, expected] = GetParam();
  const auto document = quorvex::serve_document(quorvex::bundled_assets(), request);
  EXPECT_EQ(document.path, expected.empty() ? request : expected);
  EXPECT_EQ(document.body, quorvex::decompress(*quorvex::bundled_assets().find(document.path)));
}

// A query or fragment is cut off before the lookup, so /logo.svg?v=2 finds /logo.svg. The match is
// otherwise exact: another case or a trailing slash leads to the page document, as do a missing
// script, a path with parent steps and the empty request.
INSTANTIATE_TEST_SUITE_P(
    PathsAndFallback, ServeDocument,
    testing::Values(Served{"/", "/index.html"}, Served{"/index.html", ""},
                    Served{"/calc/bmi", "/index.html"}, Served{"/calc/", "/index.html"},
                    Served{"/nav", "/index.html"},
                    Served{"/assets/index-missing.js", "/index.html"}, Served{"/logo.svg", ""},
                    Served{"/logo.svg?v=2", "/logo.svg"},
                    Served{"/calc/bmi?from=home#top", "/index.html"},
                    Served{"/../../etc/passwd", "/index.html"}, Served{"", "/index.html"},
                    Served{"/LOGO.SVG", "/index.html"}, Served{"/logo.svg/", "/index.html"}));

TEST(ServeDocument, ServesThePageDocumentForTheRoot) {
  EXPECT_EQ(quorvex::serve_document(quorvex::bundled_assets(), "/").body, kPage);
}

TEST(ServeDocument, ServesTheScriptBundleWithItsContentType) {
  // If no script were bundled, the empty path would be answered with the page document and the
  // comparison of paths would fail.
  const auto script = bundled_script_path();
  const auto document = quorvex::serve_document(quorvex::bundled_assets(), script);
  EXPECT_EQ(document.path, script);
  EXPECT_EQ(document.content_type, "text/javascript; charset=utf-8");
  EXPECT_FALSE(document.body.empty());
}

TEST(ContentTypes, FollowTheExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/index.html", "text/html; charset=utf-8"},
      {"/assets/index-abc123.js", "text/javascript; charset=utf-8"},
      {"/assets/index-abc123.css", "text/css; charset=utf-8"},
      {"/logo.svg", "image/svg+xml"},
  };
  for (const auto& [path, type] : cases) {
    EXPECT_EQ(quorvex::content_type_for_path(path), type) << path;
    // The script and stylesheet names are invented, so the stored type is compared only where the
    // table holds the path.
    if (const auto* asset = quorvex::bundled_assets().find(path)) {
      EXPECT_EQ(asset->content_type, type) << path;
    }
  }
  EXPECT_FALSE(quorvex::content_type_for_path("/README").has_value());
  // A dot in a directory name does not start an extension.
  EXPECT_FALSE(quorvex::content_type_for_path("/assets.d/file").has_value());
}

TEST(ContentTypes, AreStoredForEveryBundledDocument) {
  for (const auto& asset : quorvex::bundled_assets().entries()) {
    // A path of unknown type yields an empty optional, which equals no stored type, so such an
    // asset fails as well.
    EXPECT_EQ(asset.content_type, quorvex::content_type_for_path(asset.path)) << asset.path;
  }
}

std::string compress(const std::string& text) {
  std::string out(BrotliEncoderMaxCompressedSize(text.size()), '\0');
  // Goes in as the room available and comes back as the bytes written; the buffer starts at the
  // encoder's upper bound and is then cut to fit.
  std::size_t size = out.size();
  BrotliEncoderCompress(11, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, text.size(),
                        reinterpret_cast<const std::uint8_t*>(text.data()), &size,
                        reinterpret_cast<std::uint8_t*>(out.data()));
  out.resize(size);
  return out;
}

// Only a view, so the string must outlive every asset made from it. The callers therefore keep the
// compressed text in a named local.
std::span<const unsigned char> bytes_of(const std::string& text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

TEST(Decompress, RefusesStoredBytesThatDoNotMatchTheirSize) {
  const std::string page = "<!doctype html><title>x</title>";
  const auto stored = compress(page);
  const quorvex::BundledAsset good{"/index.html", "text/html; charset=utf-8", bytes_of(stored),
                                   page.size()};
  EXPECT_EQ(quorvex::decompress(good), page);

  // The copies share the same valid compressed bytes and differ only in the stated size, 32 and 30
  // instead of 31, so the size alone causes the exception.
  auto too_long = good;
  too_long.raw_size = page.size() + 1;
  EXPECT_THROW(quorvex::decompress(too_long), std::runtime_error);
  auto too_short = good;
  too_short.raw_size = page.size() - 1;
  EXPECT_THROW(quorvex::decompress(too_short), std::runtime_error);

  const std::string garbage = "not brotli at all";
  const quorvex::BundledAsset corrupt{"/index.html", "text/html; charset=utf-8", bytes_of(garbage),
                                      40};
  EXPECT_THROW(quorvex::decompress(corrupt), std::runtime_error);
}

// A stored path is still served from a table without /index.html; only a request that needs the
// fallback throws. It is a logic_error, whereas damaged data gives a runtime_error.
TEST(ServeDocument, FailsLoudlyWithoutAPageDocument) {
  const std::string logo = compress("<svg/>");
  const quorvex::BundledAsset only_logo[] = {{"/logo.svg", "image/svg+xml", bytes_of(logo), 6}};
  const quorvex::BundledAssetTable table{only_logo};
  EXPECT_EQ(quorvex::serve_document(table, "/logo.svg").body, "<svg/>");
  EXPECT_THROW(quorvex::serve_document(table, "/calc/bmi"), std::logic_error);
}

}  // namespace
