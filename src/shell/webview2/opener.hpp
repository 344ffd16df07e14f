#pragma once

// windows.h comes first: the other Windows headers build on it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <string>

namespace quorvex::shell {

// What carries out the shell's open action: ShellExecuteExW, or a stand-in
// that records the call in tests.
using ShellExecute = BOOL(WINAPI*)(SHELLEXECUTEINFOW* info);

// Opens a URL with the user's default handler for its scheme (the browser,
// the mail program, the dialler). The caller has checked the URL against the
// link scope. Whether the shell took it.
bool open_with_shell(const std::string& url, ShellExecute execute = &ShellExecuteExW);

}  // namespace quorvex::shell
