#include "engine.hpp"

#include <cstdio>
#include <stdexcept>

#include "record_format.hpp"
#include "wide_text.hpp"

namespace quorvex::stand_in {

namespace {

constexpr wchar_t kMessageWindowClass[] = L"QuorvexStandInEngine";
constexpr UINT kRunMessage = WM_APP + 0x57;

Engine* the_engine = nullptr;

std::wstring variable(const wchar_t* name) {
  wchar_t value[MAX_PATH * 2];
  const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH * 2);
  if (length == 0 || length >= MAX_PATH * 2) return {};
  return value;
}

}  // namespace

std::string utf8(const wchar_t* text) {
  return text != nullptr ? shell::to_utf8(text) : std::string();
}

std::string hex(unsigned long long value) {
  char text[24];
  std::snprintf(text, sizeof(text), "0x%08llx", value);
  return text;
}

std::string result_text(HRESULT result) { return hex(static_cast<unsigned long>(result)); }

LPWSTR task_string(std::string_view utf8_text) {
  const auto wide = shell::to_wide(utf8_text);
  const auto bytes = (wide.size() + 1) * sizeof(wchar_t);
  auto* copy = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
  if (copy != nullptr) CopyMemory(copy, wide.c_str(), bytes);
  return copy;
}

HRESULT unexpected_call(const char* method) {
  Engine::running()->record("unexpected", {{"method", method}});
  return E_NOTIMPL;
}

ULONG Tracked::release_reference() {
  auto& engine = *Engine::running();
  if (references_ == 0) {
    engine.record("over-released", {{"object", name_}});
    return 0;
  }
  if (--references_ == 0) engine.released(this);
  return references_;
}

HRESULT Tracked::refuse_interface(REFIID id) {
  wchar_t text[40];
  StringFromGUID2(id, text, 40);
  Engine::running()->record("interface-refused", {{"object", name_}, {"interface", utf8(text)}});
  return E_NOINTERFACE;
}

Engine* Engine::running() { return the_engine; }

Engine& Engine::start() {
  if (the_engine == nullptr) {
    // Never deleted: the window may call the engine until its process ends.
    the_engine = new Engine();
  }
  return *the_engine;
}

Engine::Engine() : record_path_(variable(L"QUORVEX_STAND_IN_RECORD")) {
  record_ = CreateFileW(record_path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (record_ == INVALID_HANDLE_VALUE) {
    std::fputs("stand-in engine: QUORVEX_STAND_IN_RECORD names no file it can write\n", stderr);
    TerminateProcess(GetCurrentProcess(), 99);
  }
  try {
    scenario_ = read_scenario(variable(L"QUORVEX_STAND_IN_SCENARIO"));
  } catch (const std::exception& error) {
    record("scenario-unreadable", {{"reason", error.what()}});
    TerminateProcess(GetCurrentProcess(), 99);
  }

  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = &window_procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kMessageWindowClass;
  RegisterClassExW(&window_class);
  messages_ = CreateWindowExW(0, kMessageWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              window_class.hInstance, nullptr);
}

void Engine::record(std::string_view name, const Fields& fields) {
  std::string line(name);
  line += "\tdepth=" + std::to_string(depth_);
  for (const auto& [key, value] : fields) line += "\t" + key + "=" + escape_value(value);
  line += "\n";
  DWORD written = 0;
  WriteFile(record_, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

std::string Engine::write_beside_record(std::string_view suffix, const std::string& bytes) {
  const auto name = std::to_wstring(++files_) + shell::to_wide(suffix);
  const auto path = record_path_ + L"." + name;
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  const auto slash = record_path_.find_last_of(L"\\/");
  return utf8((record_path_.substr(slash + 1) + L"." + name).c_str());
}

void Engine::keep(IUnknown* object, std::string what) {
  object->AddRef();
  kept_.emplace_back(object, std::move(what));
}

void Engine::hold_until_teardown(IUnknown* object) {
  object->AddRef();
  held_.push_back(object);
}

void Engine::released(Tracked* object) {
  if (torn_down_) return;
  for (const auto* counted : lifetime_) {
    if (counted->references() != 0) return;
  }
  for (const auto* counted : lifetime_) {
    if (counted == object) {
      teardown();
      return;
    }
  }
}

void Engine::teardown() {
  torn_down_ = true;
  record("teardown");
  // The engine lets go of the handlers and streams it used, then of the
  // references it kept to count what the window left.
  for (auto* object : held_) object->Release();
  held_.clear();
  for (const auto& [object, what] : kept_) {
    record("release", {{"object", what}, {"count", std::to_string(object->Release())}});
  }
  kept_.clear();
  for (const auto& object : objects_) {
    if (object->references() != 0) {
      record("still-referenced",
             {{"object", object->name()}, {"count", std::to_string(object->references())}});
    }
  }
  record("teardown-done");
}

void Engine::at_exit() {
  if (torn_down_) return;
  Fields held;
  for (const auto* object : lifetime_) {
    held.emplace_back(object->name(), std::to_string(object->references()));
  }
  record("exit-without-teardown", held);
}

void Engine::later(std::function<void()> action) {
  later_.push_back(std::move(action));
  schedule();
}

void Engine::begin_steps() {
  stepping_ = true;
  schedule();
}

void Engine::schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  PostMessageW(messages_, kRunMessage, 0, 0);
}

void Engine::run_next() {
  scheduled_ = false;
  if (!later_.empty()) {
    const auto action = std::move(later_.front());
    later_.pop_front();
    action();
  } else if (stepping_ && next_step_ < scenario_.steps.size()) {
    const auto& step = scenario_.steps[next_step_++];
    record("step", {{"line", step.line}});
    run_step(*this, step);
  }
  if (!later_.empty() || (stepping_ && next_step_ < scenario_.steps.size())) schedule();
}

LRESULT CALLBACK Engine::window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kRunMessage && the_engine != nullptr) {
    the_engine->run_next();
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace quorvex::stand_in
