/*
 * Resolves a request path to a stored document, falling back to the page itself, and pairs its
 * table entry with the decompressed body.
 */
#include "documents.hpp"

#include <stdexcept>

namespace quorvex {

namespace {

constexpr std::string_view kPageDocument = "/index.html";

std::string_view without_query(std::string_view path) {
  // Cuts at whichever mark comes first, so "/a.js?v=1#top" is looked up as "/a.js".
  const auto end = path.find_first_of("?#");
  return end == std::string_view::npos ? path : path.substr(0, end);
}

}  // namespace

const BundledAsset& find_document(const BundledAssetTable& table, std::string_view request_path) {
  const BundledAsset* asset = table.find(without_query(request_path));
  if (asset == nullptr) asset = table.find(kPageDocument);
  if (asset == nullptr) throw std::logic_error("the page document is not bundled");
  return *asset;
}

ServedDocument serve_document(const BundledAssetTable& table, std::string_view request_path) {
  const auto& asset = find_document(table, request_path);
  // The path is the stored one, so a request for "/" reports "/index.html".
  return {asset.path, asset.content_type, decompress(asset)};
}

}  // namespace quorvex
