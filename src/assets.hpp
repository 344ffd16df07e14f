#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace quorvex {

// One document of the page build, stored Brotli-compressed in the program.
struct BundledAsset {
  std::string_view path;  // always begins with "/"
  std::string_view content_type;
  std::span<const unsigned char> brotli;
  std::size_t raw_size;
};

// Immutable table of the page's documents, looked up by exact path.
class BundledAssetTable {
 public:
  explicit constexpr BundledAssetTable(std::span<const BundledAsset> assets) : assets_(assets) {}

  const BundledAsset* find(std::string_view path) const;
  std::span<const BundledAsset> entries() const { return assets_; }

 private:
  std::span<const BundledAsset> assets_;
};

// The table compiled into this program from the page build.
const BundledAssetTable& bundled_assets();

// Throws std::runtime_error when the stored bytes do not decode to exactly
// raw_size bytes.
std::string decompress(const BundledAsset& asset);

}  // namespace quorvex
