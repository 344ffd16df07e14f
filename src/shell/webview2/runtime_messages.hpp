#pragma once

// What the user is told when the window cannot start for want of Microsoft's
// web engine, which older Windows 10 PCs lack, or when the engine fails; a
// line in English goes to standard error as well.

namespace quorvex::shell {

inline constexpr wchar_t kRuntimeMissingMessage[] =
    L"Quorvex 需要 Microsoft Edge WebView2 运行时，但这台电脑上没有安装。\n\n"
    L"请从微软官网下载并安装“Evergreen 独立安装程序”（Microsoft Edge WebView2 Runtime），"
    L"或请信息科协助安装，然后重新打开 Quorvex：\n"
    L"https://go.microsoft.com/fwlink/p/?LinkId=2124703";

inline constexpr wchar_t kEngineFailedMessage[] =
    L"Quorvex 无法启动 Microsoft Edge WebView2 网页引擎。\n\n"
    L"请重新打开 Quorvex；如仍无法使用，请重新安装 WebView2 运行时或联系信息科。";

inline constexpr wchar_t kLoaderMissingMessage[] =
    L"Quorvex 的程序文件不完整（缺少 WebView2Loader.dll）。\n\n请重新安装 Quorvex。";

}  // namespace quorvex::shell
