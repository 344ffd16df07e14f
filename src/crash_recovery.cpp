/*
 * Decides between reloading and the error page from a sliding window of recent reload times, and
 * holds the text of that page.
 */
#include "crash_recovery.hpp"

#include <utility>

namespace quorvex {

ReloadLimiter::ReloadLimiter(Clock now) : now_(std::move(now)) {}

CrashResponse ReloadLimiter::after_crash() {
  const auto now = now_();
  while (!reloads_.empty() && now - reloads_.front() >= kPeriod) reloads_.pop_front();
  // With reloads at 0, 10 and 20 s, a crash at 30 s gets the error page; one at 60 s first drops
  // the oldest entry and reloads.
  if (reloads_.size() >= kMaxReloads) return CrashResponse::show_error_page;
  reloads_.push_back(now);
  return CrashResponse::reload_page;
}

std::string_view crash_page_html() {
  return R"(<!doctype html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
<title>Quorvex</title>
<style>
body { margin: 0; padding: 48px 40px; font: 16px/1.6 sans-serif; color: #222; background: #fff; }
h1 { margin: 0 0 16px; font-size: 22px; }
</style>
</head>
<body>
<h1>页面已停止工作</h1>
<p>Quorvex 的页面在短时间内多次意外停止运行，已不再自动重新加载。</p>
<p>请关闭 Quorvex 后重新启动。</p>
</body>
</html>
)";
}

}  // namespace quorvex
