#include "opener.hpp"

#include "wide_text.hpp"

namespace quorvex::shell {

bool open_with_shell(const std::string& url, ShellExecute execute) {
  const auto file = to_wide(url);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof(info);
  // Synchronous, so the call is done before the caller's COM apartment moves
  // on; no error dialog of the shell's own.
  info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  info.lpVerb = L"open";
  info.lpFile = file.c_str();
  info.nShow = SW_SHOWNORMAL;
  return execute(&info) != FALSE;
}

}  // namespace quorvex::shell
