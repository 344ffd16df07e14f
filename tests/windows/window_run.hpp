#pragma once

// quorvex.exe run against the stand-in engine (tests/windows/stand_in): a
// scenario in, the program's exit status and the engine's record out.

// windows.h comes first: the other Windows headers build on it.
// clang-format off
#include <windows.h>
// clang-format on

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex::window_test {

// One line of the record: what the window did or the engine saw, and how
// many of the window's handlers were running (depth 0: none).
struct Entry {
  std::string name;
  int depth = 0;
  std::map<std::string, std::string> fields;

  // The field's value, or "(none)".
  std::string operator[](const std::string& key) const;
};

using Entries = std::vector<Entry>;

class Record {
 public:
  explicit Record(Entries entries) : entries_(std::move(entries)) {}

  const Entries& entries() const { return entries_; }
  Entries named(std::string_view name) const;
  // The entries from the scenario step written as `line` up to the next step
  // (what the window did about it, right away or from its message loop);
  // the n-th such step when the scenario has several alike.
  Entries during_step(std::string_view line, std::size_t n = 0) const;
  // The entries before the first scenario step.
  Entries before_steps() const;

 private:
  Entries entries_;
};

struct WindowRun {
  std::string name;
  bool ended = false;  // false: still running after the guard's time, then ended
  DWORD exit_status = 0;
  Record record{{}};
  std::filesystem::path folder;

  // A file the engine wrote beside its record (a response's body).
  std::string file(const std::string& name) const;
  // The record and what the program wrote to standard error, for a failure message.
  std::string story() const;
};

struct Scenario {
  std::string name;
  std::string text;
};

// Runs quorvex.exe with the stand-in engine once per scenario, all at once,
// and waits for every run to end.
std::vector<WindowRun> run_windows(const std::vector<Scenario>& scenarios);

// The screen's DPI, as Wine reads it when a program starts, for the programs
// started while this lives; the setting before is restored after.
class ScreenDpi {
 public:
  explicit ScreenDpi(DWORD dpi);
  ~ScreenDpi();
  ScreenDpi(const ScreenDpi&) = delete;
  ScreenDpi& operator=(const ScreenDpi&) = delete;

 private:
  HKEY key_ = nullptr;
  bool had_value_ = false;
  DWORD previous_ = 0;
};

}  // namespace quorvex::window_test
