#pragma once

#include <string>
#include <string_view>

#include "assets.hpp"

namespace quorvex {

struct ServedDocument {
  std::string_view path;  // the stored document that answers the request
  std::string_view content_type;
  std::string body;
};

// The stored document that answers a request path. "/" and every path that
// names no stored document are answered with "/index.html": the page's router
// owns those paths. A query or fragment is ignored. Nothing reaches the file
// system.
const BundledAsset& find_document(const BundledAssetTable& table, std::string_view request_path);

// The document find_document picks, decompressed.
ServedDocument serve_document(const BundledAssetTable& table, std::string_view request_path);

}  // namespace quorvex
