#pragma once

// What the user is told when the window cannot start for want of Microsoft's
// web engine, which older Windows 10 PCs lack or have in a version too old,
// or when the engine fails; a line in English goes to standard error as well.

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace quorvex::shell {

// Where the user gets the engine: the Evergreen runtime's own installer.
#define QUORVEX_RUNTIME_DOWNLOAD                                                                                 \
  L"请从微软官网下载并安装“Evergreen 独立安装程序”（Microsoft Edge WebView2 Runtime），" \
  L"或请信息科协助安装，然后重新打开 Quorvex：\n"                                               \
  L"https://go.microsoft.com/fwlink/p/?LinkId=2124703"

inline constexpr wchar_t kRuntimeMissingMessage[] =
    L"Quorvex 需要 Microsoft Edge WebView2 "
    L"运行时，但这台电脑上没有安装。\n\n" QUORVEX_RUNTIME_DOWNLOAD;

inline constexpr wchar_t kEngineFailedMessage[] =
    L"Quorvex 无法启动 Microsoft Edge WebView2 网页引擎。\n\n"
    L"请重新打开 Quorvex；如仍无法使用，请重新安装 WebView2 运行时或联系信息科。";

inline constexpr wchar_t kLoaderMissingMessage[] =
    L"Quorvex 的程序文件不完整（缺少 WebView2Loader.dll）。\n\n请重新安装 Quorvex。";

// The installed runtime is older than the oldest one that shows the page.
inline std::wstring runtime_too_old_message(std::wstring_view installed,
                                            std::wstring_view minimum) {
  return L"这台电脑上的 Microsoft Edge WebView2 运行时版本为 " + std::wstring(installed) +
         L"，Quorvex 需要 " + std::wstring(minimum) + L" 或更新的版本，需要更新。\n\n" +
         QUORVEX_RUNTIME_DOWNLOAD;
}

#undef QUORVEX_RUNTIME_DOWNLOAD

// Why the engine could not start, in the user's words, for the errors
// WebView2 gives when it cannot use its user data folder.
inline std::wstring engine_failure_reason(HRESULT result) {
  switch (result) {
    case E_ACCESSDENIED:
      return L"拒绝访问：Quorvex 无法写入它的数据文件夹（%LOCALAPPDATA%\\com.brellik.quorvex）。";
    case HRESULT_FROM_WIN32(ERROR_DISK_FULL):
      return L"磁盘已满：Quorvex 无法在它的数据文件夹中保存数据。";
    case HRESULT_FROM_WIN32(ERROR_FILE_EXISTS):
      return L"Quorvex 的数据文件夹所在位置已有一个同名的文件。";
    case HRESULT_FROM_WIN32(ERROR_INVALID_STATE):
      return L"另一个程序正以不同的设置使用 Quorvex 的数据文件夹；请关闭其他 Quorvex 窗口后重试。";
    default: {
      wchar_t code[40];
      std::swprintf(code, sizeof(code) / sizeof(code[0]), L"错误代码 0x%08lX。",
                    static_cast<unsigned long>(result));
      return code;
    }
  }
}

inline std::wstring engine_failed_message(HRESULT result) {
  return std::wstring(kEngineFailedMessage) + L"\n\n原因：" + engine_failure_reason(result);
}

}  // namespace quorvex::shell
