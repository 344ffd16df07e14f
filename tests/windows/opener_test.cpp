// open_external_url as the Windows window carries it out: the core's link
// scope decides, and only an admitted URL reaches the shell's open action,
// as one ShellExecuteExW call with the "open" verb.

#include "shell/webview2/opener.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands.hpp"

namespace {

struct ShellCall {
  std::wstring verb;
  std::wstring file;
  int show;
};

std::vector<ShellCall> calls;

BOOL WINAPI record_shell_execute(SHELLEXECUTEINFOW* info) {
  calls.push_back({info->lpVerb, info->lpFile, info->nShow});
  return TRUE;
}

TEST(Opener, OnlyUrlsTheLinkScopeAdmitsReachTheShell) {
  calls.clear();
  const quorvex::CommandHandler commands(
      [](const std::string& url) { quorvex::shell::open_with_shell(url, &record_shell_execute); });
  const auto open = [&](const std::string& url) {
    return commands.handle(R"({"cmd":"open_external_url","args":{"url":")" + url + R"("}})");
  };

  for (const char* refused :
       {"file:///C:/Windows/System32/calc.exe", "javascript:alert(1)", "ms-settings:privacy",
        "C:\\\\Windows\\\\notepad.exe", "\\\\\\\\server\\\\share\\\\run.exe", "shell:startup"}) {
    EXPECT_TRUE(open(refused).ok) << refused;  // refused silently, as in the Linux window
  }
  EXPECT_TRUE(calls.empty());

  EXPECT_TRUE(open("https://www.nhc.gov.cn/").ok);
  EXPECT_TRUE(open("mailto:ward@example.org").ok);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].verb, L"open");
  EXPECT_EQ(calls[0].file, L"https://www.nhc.gov.cn/");
  EXPECT_EQ(calls[0].show, SW_SHOWNORMAL);
  EXPECT_EQ(calls[1].file, L"mailto:ward@example.org");
}

TEST(Opener, ANonAsciiAddressReachesTheShellAsUtf16) {
  calls.clear();
  EXPECT_TRUE(quorvex::shell::open_with_shell("https://example.org/指南", &record_shell_execute));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].file, L"https://example.org/\u6307\u5357");
}

}  // namespace
