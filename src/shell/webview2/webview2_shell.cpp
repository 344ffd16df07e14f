// Windows backend: Win32 with Microsoft Edge WebView2. Like the GTK backend it
// adapts the engine's events to the core's decisions and holds no policy of
// its own. The loader DLL is loaded at run time, so a missing runtime or DLL
// is reported to the user instead of stopping the program before main.

// windows.h comes first: the other Windows headers build on it.
// clang-format off
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shlwapi.h>
// clang-format on

#include <wrl/client.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "../../crash_recovery.hpp"
#include "../../documents.hpp"
#include "../../embedded.hpp"
#include "../../history_navigation.hpp"
#include "../../origin.hpp"
#include "../../page_headers.hpp"
#include "../../web_message.hpp"
#include "../guarded.hpp"
#include "../shell.hpp"
#include "com_object.hpp"
#include "environment_options.hpp"
#include "opener.hpp"
#include "runtime_messages.hpp"
#include "webview2_uuids.h"
#include "wide_text.hpp"

namespace quorvex::shell {

namespace {

using Microsoft::WRL::ComPtr;

constexpr wchar_t kWindowClass[] = L"QuorvexMainWindow";
// The icon group of the executable's resources (see quorvex.rc).
constexpr int kIconResource = 1;

// Strings WebView2 hands out are the receiver's to free.
struct TaskMemFree {
  void operator()(wchar_t* text) const { CoTaskMemFree(text); }
};
using TaskString = std::unique_ptr<wchar_t, TaskMemFree>;

std::string take_utf8(wchar_t* text) {
  const TaskString owned(text);
  return owned ? to_utf8(owned.get()) : std::string();
}

void check(HRESULT result, const char* what) {
  if (FAILED(result)) {
    char text[160];
    std::snprintf(text, sizeof(text), "%s failed (HRESULT 0x%08lx)", what,
                  static_cast<unsigned long>(result));
    throw std::runtime_error(text);
  }
}

// The two entry points of WebView2Loader.dll that the host uses.
struct Loader {
  using GetVersion = HRESULT(STDAPICALLTYPE*)(PCWSTR, LPWSTR*);
  using CreateEnvironment =
      HRESULT(STDAPICALLTYPE*)(PCWSTR, PCWSTR, ICoreWebView2EnvironmentOptions*,
                               ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler*);

  HMODULE module = nullptr;
  GetVersion get_version = nullptr;
  CreateEnvironment create_environment = nullptr;
};

template <typename Function>
Function entry_point(HMODULE module, const char* name) {
  // GetProcAddress gives a generic function pointer; the DLL's exports have
  // the documented signatures.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Shows `message` in a dialog (nobody may be watching standard error) and
// gives the exception that ends start-up with `reason` on standard error.
std::runtime_error start_up_failure(std::wstring_view message, const char* reason) {
  const auto text = std::wstring(message);
  MessageBoxW(nullptr, text.c_str(), L"Quorvex", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
  return std::runtime_error(reason);
}

// The loader DLL beside the executable, and a runtime it can find.
Loader load_webview2() {
  wchar_t executable[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, executable, MAX_PATH);
  if (length == 0 || length == MAX_PATH)
    throw std::runtime_error("cannot find the program's folder");
  PathRemoveFileSpecW(executable);
  const std::wstring dll = std::wstring(executable) + L"\\WebView2Loader.dll";

  Loader loader;
  loader.module = LoadLibraryExW(dll.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (loader.module != nullptr) {
    loader.get_version = entry_point<Loader::GetVersion>(
        loader.module, "GetAvailableCoreWebView2BrowserVersionString");
    loader.create_environment = entry_point<Loader::CreateEnvironment>(
        loader.module, "CreateCoreWebView2EnvironmentWithOptions");
  }
  if (loader.get_version == nullptr || loader.create_environment == nullptr) {
    throw start_up_failure(kLoaderMissingMessage,
                           "WebView2Loader.dll is missing or damaged; install Quorvex again");
  }
  wchar_t* version = nullptr;
  const HRESULT found = loader.get_version(nullptr, &version);
  const TaskString owned(version);
  if (FAILED(found) || version == nullptr) {
    throw start_up_failure(
        kRuntimeMissingMessage,
        "the Microsoft Edge WebView2 runtime is not installed (get the Evergreen "
        "runtime from Microsoft)");
  }
  return loader;
}

// %LOCALAPPDATA%\<identifier>: the engine's profile, local storage included.
std::wstring user_data_folder(std::string_view identifier) {
  wchar_t* local = nullptr;
  check(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &local),
        "finding the local application data folder");
  const TaskString owned(local);
  return std::wstring(local) + L"\\" + to_wide(identifier);
}

NavigationKey navigation_key(UINT virtual_key) {
  switch (virtual_key) {
    case VK_LEFT:
      return NavigationKey::left;
    case VK_RIGHT:
      return NavigationKey::right;
    case VK_BROWSER_BACK:
      return NavigationKey::browser_back;
    case VK_BROWSER_FORWARD:
      return NavigationKey::browser_forward;
    case VK_BACK:
      return NavigationKey::backspace;
    default:
      return NavigationKey::other;
  }
}

bool key_held(int virtual_key) { return (GetKeyState(virtual_key) & 0x8000) != 0; }

class WebView2Shell final : public DesktopShell {
 public:
  // The Windows build offers no automation, so the settings ask for nothing yet.
  explicit WebView2Shell(const ShellSettings&) {
    check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), "starting COM");
    loader_ = load_webview2();
  }

  ~WebView2Shell() override {
    controller_.Reset();
    webview_.Reset();
    environment_.Reset();
    if (loader_.module != nullptr) FreeLibrary(loader_.module);
    CoUninitialize();
  }

  WebView2Shell(const WebView2Shell&) = delete;
  WebView2Shell& operator=(const WebView2Shell&) = delete;

  void open_with_default_handler(const std::string& url) override {
    if (!open_with_shell(url)) {
      std::fprintf(stderr, "quorvex: cannot open %s (error %lu)\n", url.c_str(),
                   static_cast<unsigned long>(GetLastError()));
    }
  }

  void run(const AppContext& context) override {
    context_ = &context;
    create_window(context.config.main_window);

    const auto options = make_environment_options(
        std::string(kAppScheme), std::string(kAppOrigin.substr(0, kAppOrigin.size() - 1)),
        L"zh-CN");
    const auto profile = user_data_folder(context.config.identifier);
    check(
        loader_.create_environment(
            nullptr, profile.c_str(), options.Get(),
            make_handler<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler, HRESULT,
                         ICoreWebView2Environment*>([this](HRESULT result,
                                                           ICoreWebView2Environment* environment) {
              return guarded(
                  "creating the web view environment",
                  [&] { return environment_created(result, environment); },
                  [this](const char* reason) { return failed_callback(reason); });
            }).Get()),
        "creating the WebView2 environment");

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (failure_) throw std::runtime_error(*failure_);
  }

 private:
  void create_window(const WindowRecord& record) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = &window_procedure;
    window_class.hInstance = instance;
    window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
    window_class.hIconSm = window_class.hIcon;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    window_class.lpszClassName = kWindowClass;
    if (RegisterClassExW(&window_class) == 0)
      throw std::runtime_error("cannot register the window class");

    const auto title = to_wide(record.title);
    constexpr DWORD style = WS_OVERLAPPEDWINDOW;
    window_ = CreateWindowExW(0, kWindowClass, title.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, this);
    if (window_ == nullptr) throw std::runtime_error("cannot create the main window");

    // The content area is the record's size in logical pixels, scaled to the
    // monitor the window opens on.
    const UINT dpi = GetDpiForWindow(window_);
    RECT frame{0, 0, MulDiv(static_cast<int>(record.width), static_cast<int>(dpi), 96),
               MulDiv(static_cast<int>(record.height), static_cast<int>(dpi), 96)};
    AdjustWindowRectExForDpi(&frame, style, FALSE, 0, dpi);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window_, SW_SHOWDEFAULT);
    UpdateWindow(window_);
  }

  // Ends the message loop, telling the user rather than leaving a blank
  // window; run() then reports `reason` as its failure.
  void fail(std::string reason) {
    if (failure_) return;
    failure_ = std::move(reason);
    MessageBoxW(window_, kEngineFailedMessage, L"Quorvex", MB_OK | MB_ICONERROR);
    if (window_ != nullptr) DestroyWindow(window_);
  }

  // A start-up step that threw: the window could never show the page.
  HRESULT failed_callback(const char* reason) {
    fail(reason);
    return S_OK;
  }

  HRESULT environment_created(HRESULT result, ICoreWebView2Environment* environment) {
    if (FAILED(result) || environment == nullptr) {
      fail("the WebView2 environment could not be created");
      return S_OK;
    }
    environment_ = environment;
    check(environment_->CreateCoreWebView2Controller(
              window_,
              make_handler<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler, HRESULT,
                           ICoreWebView2Controller*>([this](HRESULT created,
                                                            ICoreWebView2Controller* controller) {
                return guarded(
                    "creating the web view",
                    [&] { return controller_created(created, controller); },
                    [this](const char* reason) { return failed_callback(reason); });
              }).Get()),
          "creating the web view");
    return S_OK;
  }

  HRESULT controller_created(HRESULT result, ICoreWebView2Controller* controller) {
    if (FAILED(result) || controller == nullptr) {
      fail("the web view could not be created");
      return S_OK;
    }
    controller_ = controller;
    check(controller_->get_CoreWebView2(&webview_), "reaching the web view");
    configure_settings();
    resize_view();

    EventRegistrationToken token;
    // Every document of the app's origin comes from the asset table.
    const auto filter = to_wide(std::string(kAppOrigin) + "*");
    check(webview_->AddWebResourceRequestedFilter(filter.c_str(),
                                                  COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL),
          "filtering the app's requests");
    check(webview_->add_WebResourceRequested(
              make_handler<ICoreWebView2WebResourceRequestedEventHandler, ICoreWebView2*,
                           ICoreWebView2WebResourceRequestedEventArgs*>(
                  [this](ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs* args) {
                    return guarded("serving a document", [&] { return serve_request(args); });
                  })
                  .Get(),
              &token),
          "listening for requests");
    check(webview_->add_NavigationStarting(
              make_handler<ICoreWebView2NavigationStartingEventHandler, ICoreWebView2*,
                           ICoreWebView2NavigationStartingEventArgs*>(
                  [this](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* args) {
                    return guarded(
                        "deciding on a navigation", [&] { return decide_navigation(args); },
                        [args](const char*) { return args->put_Cancel(TRUE); });
                  })
                  .Get(),
              &token),
          "listening for navigations");
    check(webview_->add_NewWindowRequested(
              make_handler<ICoreWebView2NewWindowRequestedEventHandler, ICoreWebView2*,
                           ICoreWebView2NewWindowRequestedEventArgs*>(
                  [this](ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* args) {
                    // No second window, whatever the decision.
                    args->put_Handled(TRUE);
                    return guarded("deciding on a new window",
                                   [&] { return decide_new_window_request(args); });
                  })
                  .Get(),
              &token),
          "listening for new windows");
    check(webview_->add_WebMessageReceived(
              make_handler<ICoreWebView2WebMessageReceivedEventHandler, ICoreWebView2*,
                           ICoreWebView2WebMessageReceivedEventArgs*>(
                  [this](ICoreWebView2*, ICoreWebView2WebMessageReceivedEventArgs* args) {
                    return guarded("answering a command", [&] { return answer_command(args); });
                  })
                  .Get(),
              &token),
          "listening for commands");
    check(webview_->add_ProcessFailed(
              make_handler<ICoreWebView2ProcessFailedEventHandler, ICoreWebView2*,
                           ICoreWebView2ProcessFailedEventArgs*>(
                  [this](ICoreWebView2*, ICoreWebView2ProcessFailedEventArgs* args) {
                    return guarded("recovering from a failed web process",
                                   [&] { return recover_from_failure(args); });
                  })
                  .Get(),
              &token),
          "listening for failed processes");
    check(controller_->add_AcceleratorKeyPressed(
              make_handler<ICoreWebView2AcceleratorKeyPressedEventHandler, ICoreWebView2Controller*,
                           ICoreWebView2AcceleratorKeyPressedEventArgs*>(
                  [this](ICoreWebView2Controller*,
                         ICoreWebView2AcceleratorKeyPressedEventArgs* args) {
                    return guarded("handling a key", [&] { return step_on_key(args); });
                  })
                  .Get(),
              &token),
          "listening for keys");

    // The bridge first, so the page's scripts find window.webkit in place.
    add_document_script(embedded::command_bridge_js());
    for (const auto source : context_->document_start_scripts) add_document_script(source);

    const auto start = to_wide(kAppOrigin);
    check(webview_->Navigate(start.c_str()), "opening the page");
    return S_OK;
  }

  void configure_settings() {
    ComPtr<ICoreWebView2Settings> settings;
    check(webview_->get_Settings(&settings), "reaching the web view's settings");
    // A window of our own, not a browser: no browser menus, status bar,
    // zooming or developer tools (those only in a debug build).
    settings->put_AreDefaultContextMenusEnabled(FALSE);
    settings->put_IsStatusBarEnabled(FALSE);
    settings->put_IsZoomControlEnabled(FALSE);
#ifdef NDEBUG
    settings->put_AreDevToolsEnabled(FALSE);
#endif
    settings->put_AreHostObjectsAllowed(FALSE);
    settings->put_IsWebMessageEnabled(TRUE);
    ComPtr<ICoreWebView2Settings3> keys;
    if (SUCCEEDED(settings.As(&keys))) {
      // F5, Ctrl+F, Ctrl+P and the like; the history keys are the host's (step_on_key).
      keys->put_AreBrowserAcceleratorKeysEnabled(FALSE);
    }
  }

  void add_document_script(std::string_view source) {
    const auto script = to_wide(source);
    check(webview_->AddScriptToExecuteOnDocumentCreated(
              script.c_str(),
              make_handler<ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler,
                           HRESULT, LPCWSTR>([](HRESULT added, LPCWSTR) {
                if (FAILED(added)) report_callback_failure("adding a document script", "refused");
                return S_OK;
              }).Get()),
          "adding a document script");
  }

  void resize_view() {
    if (!controller_) return;
    RECT bounds;
    GetClientRect(window_, &bounds);
    controller_->put_Bounds(bounds);
  }

  HRESULT serve_request(ICoreWebView2WebResourceRequestedEventArgs* args) {
    ComPtr<ICoreWebView2WebResourceRequest> request;
    check(args->get_Request(&request), "reading a request");
    wchar_t* uri = nullptr;
    check(request->get_Uri(&uri), "reading a request's address");
    const auto address = take_utf8(uri);
    const auto path = app_request_path(address);
    if (!path) return S_OK;  // not ours: the engine answers it (the filter admits none)

    const auto document = serve_document(context_->assets, *path);
    ComPtr<IStream> body;
    body.Attach(SHCreateMemStream(reinterpret_cast<const BYTE*>(document.body.data()),
                                  static_cast<UINT>(document.body.size())));
    if (!body) throw std::runtime_error("out of memory for a document");
    // The same fields the page gets over HTTP and in the Linux window.
    std::string headers = "Content-Type: " + std::string(document.content_type);
    for (const auto& field : document_header_fields(document.content_type)) {
      headers += "\r\n" + std::string(field.name) + ": " + std::string(field.value);
    }
    const auto wide_headers = to_wide(headers);
    ComPtr<ICoreWebView2WebResourceResponse> response;
    check(environment_->CreateWebResourceResponse(body.Get(), 200, L"OK", wide_headers.c_str(),
                                                  &response),
          "answering a request");
    return args->put_Response(response.Get());
  }

  HRESULT decide_navigation(ICoreWebView2NavigationStartingEventArgs* args) {
    wchar_t* uri = nullptr;
    check(args->get_Uri(&uri), "reading a navigation's address");
    const auto address = take_utf8(uri);
    // The error page is a string of our own, shown after repeated crashes.
    if (showing_error_page_) {
      showing_error_page_ = false;
      return S_OK;
    }
    if (!is_navigation_allowed(address)) return args->put_Cancel(TRUE);
    return S_OK;
  }

  HRESULT decide_new_window_request(ICoreWebView2NewWindowRequestedEventArgs* args) {
    wchar_t* uri = nullptr;
    check(args->get_Uri(&uri), "reading a new window's address");
    const auto address = take_utf8(uri);
    BOOL user_initiated = FALSE;
    args->get_IsUserInitiated(&user_initiated);
    // WebView2 does not say which button or keys asked for the window; the
    // keyboard and mouse state at the time stand in, as X would report them.
    const NewWindowRequest request{
        .uri = address,
        .link_click = user_initiated != FALSE,
        .mouse_button = key_held(VK_MBUTTON) ? 2u : (key_held(VK_RBUTTON) ? 3u : 1u),
        .alt = key_held(VK_MENU),
        .meta = false,
        .super = key_held(VK_LWIN) || key_held(VK_RWIN),
    };
    if (decide_new_window(request) == NewWindowAction::open_externally) {
      open_with_default_handler(address);
    }
    return S_OK;
  }

  HRESULT answer_command(ICoreWebView2WebMessageReceivedEventArgs* args) {
    wchar_t* source = nullptr;
    check(args->get_Source(&source), "reading a message's sender");
    // Only the app's own documents may call the host.
    if (!is_app_uri(take_utf8(source))) return S_OK;
    wchar_t* posted = nullptr;
    check(args->get_WebMessageAsJson(&posted), "reading a message");
    const auto reply = answer_posted_command(context_->commands, take_utf8(posted));
    return webview_->PostWebMessageAsJson(to_wide(reply).c_str());
  }

  HRESULT recover_from_failure(ICoreWebView2ProcessFailedEventArgs* args) {
    COREWEBVIEW2_PROCESS_FAILED_KIND kind;
    check(args->get_ProcessFailedKind(&kind), "reading how a process failed");
    if (kind == COREWEBVIEW2_PROCESS_FAILED_KIND_BROWSER_PROCESS_EXITED) {
      // The whole engine is gone; its web view cannot be used again.
      fail("the WebView2 browser process ended");
      return S_OK;
    }
    if (kind != COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_EXITED &&
        kind != COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_UNRESPONSIVE) {
      return S_OK;  // a helper process: the engine starts it again by itself
    }
    switch (reload_limiter_.after_crash()) {
      case CrashResponse::reload_page:
        std::fputs("quorvex: the web process ended; reloading the page\n", stderr);
        return webview_->Reload();
      case CrashResponse::show_error_page:
        std::fputs("quorvex: the web process ended again; showing the error page\n", stderr);
        showing_error_page_ = true;
        return webview_->NavigateToString(to_wide(crash_page_html()).c_str());
    }
    return S_OK;
  }

  HRESULT step_on_key(ICoreWebView2AcceleratorKeyPressedEventArgs* args) {
    COREWEBVIEW2_KEY_EVENT_KIND kind;
    check(args->get_KeyEventKind(&kind), "reading a key");
    // Alt+arrow arrives as a system key.
    if (kind != COREWEBVIEW2_KEY_EVENT_KIND_KEY_DOWN &&
        kind != COREWEBVIEW2_KEY_EVENT_KIND_SYSTEM_KEY_DOWN) {
      return S_OK;
    }
    UINT key = 0;
    check(args->get_VirtualKey(&key), "reading a key");
    const KeyModifiers modifiers{
        .alt = key_held(VK_MENU),
        .control = key_held(VK_CONTROL),
        .shift = key_held(VK_SHIFT),
        .super = key_held(VK_LWIN) || key_held(VK_RWIN),
    };
    if (step_through_history(history_step_for_key(navigation_key(key), modifiers))) {
      return args->put_Handled(TRUE);
    }
    return S_OK;
  }

  // Takes a step through the page history; whether the view had one to take.
  bool step_through_history(HistoryStep step) {
    if (!webview_) return false;
    BOOL possible = FALSE;
    switch (step) {
      case HistoryStep::back:
        webview_->get_CanGoBack(&possible);
        return possible != FALSE && SUCCEEDED(webview_->GoBack());
      case HistoryStep::forward:
        webview_->get_CanGoForward(&possible);
        return possible != FALSE && SUCCEEDED(webview_->GoForward());
      case HistoryStep::none:
        return false;
    }
    return false;
  }

  static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
    if (message == WM_NCCREATE) {
      const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* self = reinterpret_cast<WebView2Shell*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
    return guarded(
        "handling a window message",
        [&]() -> LRESULT { return self->handle_message(window, message, wparam, lparam); },
        [&](const char*) -> LRESULT { return DefWindowProcW(window, message, wparam, lparam); });
  }

  LRESULT handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
      case WM_SIZE:
        resize_view();
        return 0;
      case WM_DPICHANGED: {
        // Windows suggests the same logical size on the new monitor.
        const auto* suggested = reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
      }
      case WM_DESTROY:
        if (controller_) controller_->Close();
        window_ = nullptr;
        PostQuitMessage(0);
        return 0;
      default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
  }

  Loader loader_;
  ReloadLimiter reload_limiter_;
  const AppContext* context_ = nullptr;
  HWND window_ = nullptr;
  ComPtr<ICoreWebView2Environment> environment_;
  ComPtr<ICoreWebView2Controller> controller_;
  ComPtr<ICoreWebView2> webview_;
  bool showing_error_page_ = false;
  std::optional<std::string> failure_;
};

}  // namespace

void report_callback_failure(const char* task, const char* reason) noexcept {
  std::fprintf(stderr, "quorvex: %s failed: %s\n", task, reason);
}

std::unique_ptr<DesktopShell> create_desktop_shell(const ShellSettings& settings) {
  return std::make_unique<WebView2Shell>(settings);
}

}  // namespace quorvex::shell
