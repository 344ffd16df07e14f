// The Windows program's entry: the command line arrives in UTF-16 and goes to
// the same start-up as on Linux. The build has no HTTP server and WebView2 no
// WebDriver hook here, so --serve and --automation are neither taken nor offered.

#include <windows.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "lib.hpp"
#include "shell/webview2/wide_text.hpp"

namespace {

// A windowed program has no console of its own. Started from a terminal, it
// prints --help, --version and start-up failures there; started from the
// Start menu, there is nowhere to print, and failures show a dialog instead.
void print_to_starting_terminal() {
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  if (error != nullptr && error != INVALID_HANDLE_VALUE &&
      GetFileType(error) != FILE_TYPE_UNKNOWN) {
    return;  // already redirected to a file or pipe
  }
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  SetConsoleOutputCP(CP_UTF8);
  std::freopen("CONOUT$", "w", stdout);
  std::freopen("CONOUT$", "w", stderr);
  std::ios::sync_with_stdio(true);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  print_to_starting_terminal();
  std::vector<std::string> utf8;
  for (int i = 1; i < argc; ++i) utf8.push_back(quorvex::shell::to_utf8(argv[i]));
  const std::vector<std::string_view> arguments(utf8.begin(), utf8.end());
  const int status = quorvex::run(arguments, std::cout, std::cerr, {});
  std::cout.flush();
  std::cerr.flush();
  return status;
}
