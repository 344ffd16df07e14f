#include "window_run.hpp"

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "stand_in/record_format.hpp"

namespace quorvex::window_test {

namespace fs = std::filesystem;

namespace {

// A hang ends the run after this long; a run that works takes a few seconds.
constexpr auto kGuard = std::chrono::seconds(120);

std::wstring wide(std::string_view text) { return {text.begin(), text.end()}; }

// A Windows path for a path the build gave in Unix form.
fs::path full_path(std::string_view path) {
  const auto unix_form = wide(path);
  wchar_t full[MAX_PATH];
  const DWORD length = GetFullPathNameW(unix_form.c_str(), MAX_PATH, full, nullptr);
  if (length == 0 || length >= MAX_PATH) throw std::runtime_error("no full path for a build path");
  return full;
}

std::string read_text(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

Entries read_record(const fs::path& path) {
  Entries entries;
  std::istringstream lines(read_text(path));
  for (std::string line; std::getline(lines, line);) {
    Entry entry;
    std::size_t start = 0;
    for (bool first = true;; first = false) {
      const auto end = line.find('\t', start);
      const auto part = line.substr(start, end == std::string::npos ? end : end - start);
      if (first) {
        entry.name = part;
      } else {
        const auto equals = part.find('=');
        entry.fields[part.substr(0, equals)] = stand_in::unescape_value(
            equals == std::string::npos ? std::string() : part.substr(equals + 1));
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
    entry.depth = std::stoi(entry["depth"]);
    entries.push_back(std::move(entry));
  }
  return entries;
}

// This process's environment with the engine's two variables added.
std::wstring environment_with(const fs::path& scenario, const fs::path& record) {
  std::wstring block;
  wchar_t* inherited = GetEnvironmentStringsW();
  for (const wchar_t* variable = inherited; *variable != L'\0';
       variable += std::wcslen(variable) + 1) {
    const std::wstring_view text(variable);
    if (text.starts_with(L"QUORVEX_STAND_IN_")) continue;
    block.append(text).push_back(L'\0');
  }
  FreeEnvironmentStringsW(inherited);
  block.append(L"QUORVEX_STAND_IN_SCENARIO=" + scenario.wstring()).push_back(L'\0');
  block.append(L"QUORVEX_STAND_IN_RECORD=" + record.wstring()).push_back(L'\0');
  block.push_back(L'\0');
  return block;
}

HANDLE start(const fs::path& program, const fs::path& folder) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  // Created inheritable just before its own program starts, and closed here
  // right after, so no other run inherits it.
  const HANDLE errors =
      CreateFileW((folder / L"errors.txt").c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (errors == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write errors.txt");
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = errors;
  startup.hStdError = errors;
  auto environment = environment_with(folder / L"scenario.txt", folder / L"record.txt");
  std::wstring command = L"\"" + program.wstring() + L"\"";
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE,
                                      CREATE_UNICODE_ENVIRONMENT, environment.data(),
                                      program.parent_path().c_str(), &startup, &process);
  CloseHandle(errors);
  if (!started) throw std::runtime_error("cannot start quorvex.exe");
  CloseHandle(process.hThread);
  return process.hProcess;
}

}  // namespace

std::string Entry::operator[](const std::string& key) const {
  const auto found = fields.find(key);
  return found != fields.end() ? found->second : "(none)";
}

Entries Record::named(std::string_view name) const {
  Entries found;
  for (const auto& entry : entries_) {
    if (entry.name == name) found.push_back(entry);
  }
  return found;
}

Entries Record::during_step(std::string_view line, std::size_t n) const {
  Entries found;
  bool inside = false;
  for (const auto& entry : entries_) {
    if (entry.name == "step") {
      if (inside) break;
      inside = entry["line"] == line && n-- == 0;
    } else if (inside) {
      found.push_back(entry);
    }
  }
  return found;
}

Entries Record::before_steps() const {
  Entries found;
  for (const auto& entry : entries_) {
    if (entry.name == "step") break;
    found.push_back(entry);
  }
  return found;
}

std::string WindowRun::file(const std::string& name) const { return read_text(folder / name); }

std::string WindowRun::story() const {
  return "run " + name + (ended ? "" : " (ended by the guard)") + ", exit status " +
         std::to_string(exit_status) + "; record:\n" + read_text(folder / L"record.txt") +
         "standard error:\n" + read_text(folder / L"errors.txt");
}

std::vector<WindowRun> run_windows(const std::vector<Scenario>& scenarios) {
  const auto runs = full_path(QUORVEX_WINDOW_RUNS);
  const auto program_folder = runs / L"program";
  fs::create_directories(program_folder);
  const auto program = program_folder / L"quorvex.exe";
  // CopyFileW: mingw-w64's std::filesystem::copy_file cannot overwrite.
  if (!CopyFileW(full_path(QUORVEX_EXE).c_str(), program.c_str(), FALSE) ||
      !CopyFileW(full_path(QUORVEX_STAND_IN).c_str(),
                 (program_folder / L"WebView2Loader.dll").c_str(), FALSE)) {
    throw std::runtime_error("cannot copy the program and the stand-in engine");
  }

  std::vector<WindowRun> results;
  std::vector<HANDLE> started;
  for (const auto& scenario : scenarios) {
    WindowRun run{.name = scenario.name, .folder = runs / wide(scenario.name)};
    fs::remove_all(run.folder);
    fs::create_directories(run.folder);
    std::ofstream(run.folder / L"scenario.txt", std::ios::binary) << scenario.text;
    started.push_back(start(program, run.folder));
    results.push_back(std::move(run));
  }
  const auto deadline = std::chrono::steady_clock::now() + kGuard;
  for (std::size_t i = 0; i < results.size(); ++i) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    const HANDLE process = started[i];
    results[i].ended =
        WaitForSingleObject(process, static_cast<DWORD>(std::max<long long>(0, left.count()))) ==
        WAIT_OBJECT_0;
    if (!results[i].ended) {
      TerminateProcess(process, 124);
      WaitForSingleObject(process, INFINITE);
    }
    GetExitCodeProcess(process, &results[i].exit_status);
    CloseHandle(process);
    results[i].record = Record(read_record(results[i].folder / L"record.txt"));
  }
  return results;
}

ScreenDpi::ScreenDpi(DWORD dpi) {
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                      KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr) != ERROR_SUCCESS) {
    throw std::runtime_error("cannot open the desktop settings");
  }
  DWORD size = sizeof(previous_);
  had_value_ = RegQueryValueExW(key_, L"LogPixels", nullptr, nullptr,
                                reinterpret_cast<BYTE*>(&previous_), &size) == ERROR_SUCCESS;
  RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                 sizeof(dpi));
}

ScreenDpi::~ScreenDpi() {
  if (had_value_) {
    RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&previous_),
                   sizeof(previous_));
  } else {
    RegDeleteValueW(key_, L"LogPixels");
  }
  RegCloseKey(key_);
}

}  // namespace quorvex::window_test
