#include <iostream>
#include <string_view>
#include <vector>

#include "lib.hpp"
#include "serve.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return quorvex::run(arguments, std::cout, std::cerr,
                      {.serve = quorvex::serve_documents, .automation = true});
}
