// How long the host takes to answer one document request (lookup plus
// Brotli decompression), for the page document and the script bundle.

#include <benchmark/benchmark.h>

#include <string>

#include "assets.hpp"
#include "documents.hpp"

namespace {

std::string script_path() {
  for (const auto& asset : quorvex::bundled_assets().entries()) {
    if (asset.path.ends_with(".js")) return std::string(asset.path);
  }
  return "/";
}

void ServePageDocument(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorvex::serve_document(quorvex::bundled_assets(), "/calc/bmi"));
  }
}
BENCHMARK(ServePageDocument);

void ServeScriptBundle(benchmark::State& state) {
  const auto path = script_path();
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorvex::serve_document(quorvex::bundled_assets(), path));
  }
}
BENCHMARK(ServeScriptBundle);

}  // namespace

BENCHMARK_MAIN();
