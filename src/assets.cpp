/*
 * Finds a document by scanning the table for an exact path match and unpacks it with one Brotli
 * call into a buffer of its recorded size.
 */
#include "assets.hpp"

#include <brotli/decode.h>

#include <stdexcept>

namespace quorvex {

const BundledAsset* BundledAssetTable::find(std::string_view path) const {
  for (const auto& asset : assets_) {
    if (asset.path == path) return &asset;
  }
  return nullptr;
}

std::string decompress(const BundledAsset& asset) {
  std::string raw(asset.raw_size, '\0');
  std::size_t decoded_size = raw.size();
  const auto result =
      BrotliDecoderDecompress(asset.brotli.size(), asset.brotli.data(), &decoded_size,
                              reinterpret_cast<std::uint8_t*>(raw.data()));
  // A stream that decodes to fewer bytes than raw_size is refused too, or the buffer's trailing
  // zeros would pass as content.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded_size != asset.raw_size) {
    throw std::runtime_error("stored document " + std::string(asset.path) + " is corrupt");
  }
  return raw;
}

}  // namespace quorvex
