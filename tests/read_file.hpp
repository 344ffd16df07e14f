#pragma once

// What the host and serve tests share to compare served bytes with the
// files of the page build.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quorvex::test {

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace quorvex::test
