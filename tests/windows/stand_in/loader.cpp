// WebView2Loader.dll for the window's tests: the loader's entry points, with
// an engine that plays a scenario and records what the window does. Loaded
// by quorvex.exe, it also takes over the program's message boxes, shell
// actions and key state, so no dialog waits for a person and no browser opens.

// windows.h comes first: the other Windows headers build on it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <cstring>
#include <cwctype>
#include <optional>
#include <string>
#include <vector>

#include "engine.hpp"

namespace quorvex::stand_in {

namespace {

int WINAPI record_message_box(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  Engine::running()->record("MessageBoxW", {{"text", utf8(text)},
                                            {"caption", utf8(caption)},
                                            {"type", hex(type)},
                                            {"owner", owner != nullptr ? "window" : "none"}});
  return IDOK;
}

BOOL WINAPI record_shell_execute(SHELLEXECUTEINFOW* info) {
  Engine::running()->record("ShellExecuteExW", {{"verb", utf8(info->lpVerb)},
                                                {"file", utf8(info->lpFile)},
                                                {"mask", hex(info->fMask)},
                                                {"show", std::to_string(info->nShow)}});
  // What ShellExecuteExW reports for an action it carried out.
  info->hInstApp = reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));
  return TRUE;
}

// Keys are held only as the scenario says, whatever the X server reports.
SHORT WINAPI scenario_key_state(int virtual_key) {
  for (const int held : Engine::running()->held_keys) {
    if (held == virtual_key) return static_cast<SHORT>(0x8000);
  }
  return 0;
}

// Points quorvex.exe's import of `function` from `dll` at `replacement`.
bool replace_import(const char* dll, const char* function, void* replacement) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const auto& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  bool replaced = false;
  for (auto* descriptor = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       imports.VirtualAddress != 0 && descriptor->Name != 0; ++descriptor) {
    if (_stricmp(reinterpret_cast<const char*>(base + descriptor->Name), dll) != 0) continue;
    if (descriptor->OriginalFirstThunk == 0) continue;  // no names to find the import by
    const auto* names =
        reinterpret_cast<const IMAGE_THUNK_DATA*>(base + descriptor->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + descriptor->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* name =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(name->Name), function) != 0) continue;
      DWORD protection = 0;
      VirtualProtect(&slots->u1.Function, sizeof(slots->u1.Function), PAGE_READWRITE, &protection);
      slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(&slots->u1.Function, sizeof(slots->u1.Function), protection, &protection);
      replaced = true;
    }
  }
  return replaced;
}

Engine& engine() {
  if (auto* running = Engine::running()) return *running;
  auto& engine = Engine::start();
  // quorvex.exe unloads the DLL when it is done with the engine; the
  // replaced imports must keep working until the process ends.
  HMODULE self = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     reinterpret_cast<LPCWSTR>(&replace_import), &self);
  const struct {
    const char* dll;
    const char* function;
    void* replacement;
  } intercepts[] = {
      {"user32.dll", "MessageBoxW", reinterpret_cast<void*>(&record_message_box)},
      {"user32.dll", "GetKeyState", reinterpret_cast<void*>(&scenario_key_state)},
      {"shell32.dll", "ShellExecuteExW", reinterpret_cast<void*>(&record_shell_execute)},
  };
  for (const auto& intercept : intercepts) {
    engine.record(
        "intercept",
        {{"function", intercept.function},
         {"replaced",
          replace_import(intercept.dll, intercept.function, intercept.replacement) ? "1" : "0"}});
  }
  return engine;
}

// A version's numbers, "110.0.1587.40 beta" as 110, 0, 1587, 40: a channel
// name after a space does not count.
std::optional<std::vector<unsigned long>> version_numbers(PCWSTR text) {
  if (text == nullptr) return std::nullopt;
  std::vector<unsigned long> numbers;
  const wchar_t* at = text;
  for (;;) {
    if (!std::iswdigit(*at)) return std::nullopt;
    wchar_t* end = nullptr;
    numbers.push_back(std::wcstoul(at, &end, 10));
    at = end;
    if (*at != L'.') break;
    ++at;
  }
  if (*at != L'\0' && *at != L' ') return std::nullopt;
  return numbers;
}

std::string options_text(
    ICoreWebView2EnvironmentOptions* options,
    HRESULT (STDMETHODCALLTYPE ICoreWebView2EnvironmentOptions::*getter)(LPWSTR*)) {
  LPWSTR value = nullptr;
  if (FAILED((options->*getter)(&value))) return "(refused)";
  const auto text = utf8(value);
  CoTaskMemFree(value);
  return text;
}

// Reads the options as the engine would, keeping the options and each
// scheme registration to count what the window leaves of them.
void read_options(Engine& engine, ICoreWebView2EnvironmentOptions* options) {
  engine.keep(options, "options");
  engine.record(
      "options",
      {{"language", options_text(options, &ICoreWebView2EnvironmentOptions::get_Language)},
       {"target-version",
        options_text(options,
                     &ICoreWebView2EnvironmentOptions::get_TargetCompatibleBrowserVersion)},
       {"arguments",
        options_text(options, &ICoreWebView2EnvironmentOptions::get_AdditionalBrowserArguments)}});
  ICoreWebView2EnvironmentOptions4* schemes = nullptr;
  if (FAILED(options->QueryInterface(__uuidof(ICoreWebView2EnvironmentOptions4),
                                     reinterpret_cast<void**>(&schemes)))) {
    engine.record("no-scheme-registrations");
    return;
  }
  UINT32 count = 0;
  ICoreWebView2CustomSchemeRegistration** registrations = nullptr;
  const HRESULT listed = schemes->GetCustomSchemeRegistrations(&count, &registrations);
  schemes->Release();
  if (FAILED(listed)) {
    engine.record("scheme-registrations-refused", {{"result", result_text(listed)}});
    return;
  }
  for (UINT32 i = 0; i < count; ++i) {
    auto* registration = registrations[i];
    LPWSTR name = nullptr;
    registration->get_SchemeName(&name);
    UINT32 origin_count = 0;
    LPWSTR* origins = nullptr;
    registration->GetAllowedOrigins(&origin_count, &origins);
    std::string allowed;
    for (UINT32 j = 0; j < origin_count; ++j) {
      allowed += (j > 0 ? " " : "") + utf8(origins[j]);
      CoTaskMemFree(origins[j]);
    }
    CoTaskMemFree(origins);
    BOOL secure = FALSE;
    BOOL authority = FALSE;
    registration->get_TreatAsSecure(&secure);
    registration->get_HasAuthorityComponent(&authority);
    engine.record("scheme", {{"name", utf8(name)},
                             {"allowed-origins", allowed},
                             {"treat-as-secure", secure ? "1" : "0"},
                             {"has-authority", authority ? "1" : "0"}});
    // The array's reference is the engine's: kept, and counted at teardown.
    engine.keep(registration, "scheme registration " + utf8(name));
    registration->Release();
    CoTaskMemFree(name);
  }
  CoTaskMemFree(registrations);
}

}  // namespace

}  // namespace quorvex::stand_in

using quorvex::stand_in::engine;
using quorvex::stand_in::utf8;

STDAPI GetAvailableCoreWebView2BrowserVersionString(PCWSTR browser_folder, LPWSTR* version) {
  auto& running = engine();
  running.record("GetAvailableCoreWebView2BrowserVersionString",
                 {{"folder", utf8(browser_folder)}});
  if (version == nullptr) return E_POINTER;
  *version = nullptr;
  const auto& installed = running.scenario().runtime;
  if (!installed) return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
  *version = quorvex::stand_in::task_string(*installed);
  return *version != nullptr ? S_OK : E_OUTOFMEMORY;
}

STDAPI CompareBrowserVersions(PCWSTR version1, PCWSTR version2, int* result) {
  if (auto* running = quorvex::stand_in::Engine::running()) {
    running->record("CompareBrowserVersions",
                    {{"version1", utf8(version1)}, {"version2", utf8(version2)}});
  }
  const auto first = quorvex::stand_in::version_numbers(version1);
  const auto second = quorvex::stand_in::version_numbers(version2);
  if (result == nullptr || !first || !second) return E_INVALIDARG;
  const auto size = std::max(first->size(), second->size());
  *result = 0;
  for (std::size_t i = 0; i < size && *result == 0; ++i) {
    const auto a = i < first->size() ? (*first)[i] : 0;
    const auto b = i < second->size() ? (*second)[i] : 0;
    *result = a < b ? -1 : (a > b ? 1 : 0);
  }
  return S_OK;
}

STDAPI CreateCoreWebView2EnvironmentWithOptions(
    PCWSTR browser_folder, PCWSTR user_data_folder, ICoreWebView2EnvironmentOptions* options,
    ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler) {
  auto& running = engine();
  running.record("CreateCoreWebView2EnvironmentWithOptions",
                 {{"folder", utf8(browser_folder)}, {"user-data-folder", utf8(user_data_folder)}});
  if (options != nullptr) quorvex::stand_in::read_options(running, options);
  if (handler == nullptr) return E_POINTER;
  const auto& answer = running.scenario().environment;
  if (answer.kind == quorvex::stand_in::StartUpAnswer::Kind::refuse) {
    running.record("refused", {{"result", quorvex::stand_in::result_text(answer.result)}});
    return answer.result;
  }
  quorvex::stand_in::complete_environment(handler);
  return S_OK;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID process_ending) {
  if (reason == DLL_PROCESS_DETACH && process_ending != nullptr) {
    if (auto* running = quorvex::stand_in::Engine::running()) running->at_exit();
  }
  return TRUE;
}
