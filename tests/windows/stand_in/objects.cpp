// The engine objects the window talks to: each answers the methods the
// window is meant to call, records every call, and leaves the rest to the
// generated stubs. Completions and engine-started events (a navigation
// after Navigate or Reload) arrive later, from the message loop, as
// WebView2's do.

#include <string>
#include <utility>
#include <vector>

#include "engine.hpp"

namespace quorvex::stand_in {

namespace {

std::string flag(BOOL value) { return value ? "1" : "0"; }

std::string window_text(HWND window) { return hex(reinterpret_cast<ULONG_PTR>(window)); }

Engine& engine() { return *Engine::running(); }

void call(std::string_view method, const Fields& fields = {}) { engine().record(method, fields); }

HRESULT hand_out(std::string_view text, LPWSTR* value) {
  if (value == nullptr) return E_POINTER;
  *value = task_string(text);
  return *value != nullptr ? S_OK : E_OUTOFMEMORY;
}

template <typename Interface, typename Object>
HRESULT hand_out(Object* object, Interface** value) {
  if (value == nullptr) return E_POINTER;
  object->AddRef();
  *value = object;
  return S_OK;
}

// WebView2's filters: `*` stands for any run of characters.
bool matches(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return text.empty();
  if (pattern.front() == '*') {
    for (std::size_t skip = 0; skip <= text.size(); ++skip) {
      if (matches(pattern.substr(1), text.substr(skip))) return true;
    }
    return false;
  }
  return !text.empty() && pattern.front() == text.front() &&
         matches(pattern.substr(1), text.substr(1));
}

// The user closes the window, as its close button does.
void close_window(HWND window) {
  engine().record("closing-window", {{"window", window_text(window)}});
  SendMessageW(window, WM_CLOSE, 0, 0);
  engine().record("window-closed", {{"destroyed", flag(!IsWindow(window))}});
}

HWND window_of_this_thread() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) -> BOOL {
        if (!IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(result) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

EventRegistrationToken next_token() {
  static INT64 issued = 0;
  return {++issued};
}

// The handlers of one event, held while registered.
template <typename Handler>
class Handlers {
 public:
  explicit Handlers(std::string event) : event_(std::move(event)) {}

  HRESULT add(Handler* handler, EventRegistrationToken* token) {
    if (handler == nullptr || token == nullptr) return E_POINTER;
    engine().hold_until_teardown(handler);
    engine().keep(handler, "handler " + event_);
    *token = next_token();
    handlers_.push_back(handler);
    return S_OK;
  }

  template <typename... Arguments>
  void invoke(Arguments... arguments) {
    if (handlers_.empty()) engine().record("no-handler", {{"event", event_}});
    for (auto* handler : handlers_) engine().invoke(event_, handler, arguments...);
  }

 private:
  std::string event_;
  std::vector<Handler*> handlers_;
};

class Settings final : public EngineObject<ICoreWebView2Settings3> {
 public:
  Settings() : EngineObject("ICoreWebView2Settings") {}

  HRESULT STDMETHODCALLTYPE put_AreDefaultContextMenusEnabled(BOOL value) override {
    return set("ICoreWebView2Settings::put_AreDefaultContextMenusEnabled", value);
  }
  HRESULT STDMETHODCALLTYPE put_IsStatusBarEnabled(BOOL value) override {
    return set("ICoreWebView2Settings::put_IsStatusBarEnabled", value);
  }
  HRESULT STDMETHODCALLTYPE put_IsZoomControlEnabled(BOOL value) override {
    return set("ICoreWebView2Settings::put_IsZoomControlEnabled", value);
  }
  HRESULT STDMETHODCALLTYPE put_AreDevToolsEnabled(BOOL value) override {
    return set("ICoreWebView2Settings::put_AreDevToolsEnabled", value);
  }
  HRESULT STDMETHODCALLTYPE put_AreHostObjectsAllowed(BOOL value) override {
    return set("ICoreWebView2Settings::put_AreHostObjectsAllowed", value);
  }
  HRESULT STDMETHODCALLTYPE put_IsWebMessageEnabled(BOOL value) override {
    return set("ICoreWebView2Settings::put_IsWebMessageEnabled", value);
  }
  HRESULT STDMETHODCALLTYPE put_AreBrowserAcceleratorKeysEnabled(BOOL value) override {
    return set("ICoreWebView2Settings3::put_AreBrowserAcceleratorKeysEnabled", value);
  }

 private:
  static HRESULT set(std::string_view method, BOOL value) {
    call(method, {{"value", flag(value)}});
    return S_OK;
  }
};

class Request final : public EngineObject<ICoreWebView2WebResourceRequest> {
 public:
  explicit Request(std::string uri)
      : EngineObject("ICoreWebView2WebResourceRequest " + uri), uri_(std::move(uri)) {}

  HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) override {
    call("ICoreWebView2WebResourceRequest::get_Uri");
    return hand_out(uri_, uri);
  }

 private:
  std::string uri_;
};

class Response final : public EngineObject<ICoreWebView2WebResourceResponse> {
 public:
  Response(IStream* content, int status, std::string reason, std::string headers)
      : EngineObject("ICoreWebView2WebResourceResponse"),
        content(content),
        status(status),
        reason(std::move(reason)),
        headers(std::move(headers)) {}

  IStream* const content;
  const int status;
  const std::string reason;
  const std::string headers;
};

class ResourceArgs final : public EngineObject<ICoreWebView2WebResourceRequestedEventArgs> {
 public:
  ResourceArgs(Request* request, std::vector<Response*>& made)
      : EngineObject("ICoreWebView2WebResourceRequestedEventArgs"),
        request_(request),
        made_(made) {}

  HRESULT STDMETHODCALLTYPE get_Request(ICoreWebView2WebResourceRequest** request) override {
    call("ICoreWebView2WebResourceRequestedEventArgs::get_Request");
    return hand_out(request_, request);
  }
  HRESULT STDMETHODCALLTYPE put_Response(ICoreWebView2WebResourceResponse* response) override {
    response_ = nullptr;
    for (auto* made : made_) {
      if (made == response) response_ = made;
    }
    call("ICoreWebView2WebResourceRequestedEventArgs::put_Response",
         {{"response", response == nullptr    ? "none"
                       : response_ == nullptr ? "not the environment's"
                                              : "made by the environment"}});
    return response_ != nullptr || response == nullptr ? S_OK : E_INVALIDARG;
  }

  Response* response() const { return response_; }

 private:
  Request* request_;
  const std::vector<Response*>& made_;
  Response* response_ = nullptr;
};

class NavigationArgs final : public EngineObject<ICoreWebView2NavigationStartingEventArgs> {
 public:
  explicit NavigationArgs(std::string uri)
      : EngineObject("ICoreWebView2NavigationStartingEventArgs " + uri), uri_(std::move(uri)) {}

  HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) override {
    call("ICoreWebView2NavigationStartingEventArgs::get_Uri");
    return hand_out(uri_, uri);
  }
  HRESULT STDMETHODCALLTYPE put_Cancel(BOOL cancel) override {
    call("ICoreWebView2NavigationStartingEventArgs::put_Cancel", {{"value", flag(cancel)}});
    cancel_ = cancel;
    return S_OK;
  }

  bool cancelled() const { return cancel_ != FALSE; }

 private:
  std::string uri_;
  BOOL cancel_ = FALSE;
};

class NewWindowArgs final : public EngineObject<ICoreWebView2NewWindowRequestedEventArgs> {
 public:
  NewWindowArgs(std::string uri, bool user_initiated)
      : EngineObject("ICoreWebView2NewWindowRequestedEventArgs " + uri),
        uri_(std::move(uri)),
        user_initiated_(user_initiated) {}

  HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) override {
    call("ICoreWebView2NewWindowRequestedEventArgs::get_Uri");
    return hand_out(uri_, uri);
  }
  HRESULT STDMETHODCALLTYPE put_Handled(BOOL handled) override {
    call("ICoreWebView2NewWindowRequestedEventArgs::put_Handled", {{"value", flag(handled)}});
    handled_ = handled;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_IsUserInitiated(BOOL* user_initiated) override {
    call("ICoreWebView2NewWindowRequestedEventArgs::get_IsUserInitiated");
    if (user_initiated == nullptr) return E_POINTER;
    *user_initiated = user_initiated_ ? TRUE : FALSE;
    return S_OK;
  }

  bool handled() const { return handled_ != FALSE; }

 private:
  std::string uri_;
  bool user_initiated_;
  BOOL handled_ = FALSE;
};

class MessageArgs final : public EngineObject<ICoreWebView2WebMessageReceivedEventArgs> {
 public:
  MessageArgs(std::string source, std::string json)
      : EngineObject("ICoreWebView2WebMessageReceivedEventArgs"),
        source_(std::move(source)),
        json_(std::move(json)) {}

  HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* source) override {
    call("ICoreWebView2WebMessageReceivedEventArgs::get_Source");
    return hand_out(source_, source);
  }
  HRESULT STDMETHODCALLTYPE get_WebMessageAsJson(LPWSTR* json) override {
    call("ICoreWebView2WebMessageReceivedEventArgs::get_WebMessageAsJson");
    return hand_out(json_, json);
  }

 private:
  std::string source_;
  std::string json_;
};

class FailureArgs final : public EngineObject<ICoreWebView2ProcessFailedEventArgs> {
 public:
  explicit FailureArgs(COREWEBVIEW2_PROCESS_FAILED_KIND kind)
      : EngineObject("ICoreWebView2ProcessFailedEventArgs"), kind_(kind) {}

  HRESULT STDMETHODCALLTYPE get_ProcessFailedKind(COREWEBVIEW2_PROCESS_FAILED_KIND* kind) override {
    call("ICoreWebView2ProcessFailedEventArgs::get_ProcessFailedKind");
    if (kind == nullptr) return E_POINTER;
    *kind = kind_;
    return S_OK;
  }

 private:
  COREWEBVIEW2_PROCESS_FAILED_KIND kind_;
};

class KeyArgs final : public EngineObject<ICoreWebView2AcceleratorKeyPressedEventArgs> {
 public:
  explicit KeyArgs(const Step& step)
      : EngineObject("ICoreWebView2AcceleratorKeyPressedEventArgs"),
        kind_(step.key_kind),
        key_(step.virtual_key) {}

  HRESULT STDMETHODCALLTYPE get_KeyEventKind(COREWEBVIEW2_KEY_EVENT_KIND* kind) override {
    call("ICoreWebView2AcceleratorKeyPressedEventArgs::get_KeyEventKind");
    if (kind == nullptr) return E_POINTER;
    *kind = kind_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_VirtualKey(UINT* key) override {
    call("ICoreWebView2AcceleratorKeyPressedEventArgs::get_VirtualKey");
    if (key == nullptr) return E_POINTER;
    *key = key_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Handled(BOOL handled) override {
    call("ICoreWebView2AcceleratorKeyPressedEventArgs::put_Handled", {{"value", flag(handled)}});
    handled_ = handled;
    return S_OK;
  }

  bool handled() const { return handled_ != FALSE; }

 private:
  COREWEBVIEW2_KEY_EVENT_KIND kind_;
  UINT key_;
  BOOL handled_ = FALSE;
};

class WebView final : public EngineObject<ICoreWebView2> {
 public:
  WebView(Settings* settings, std::vector<Response*>& responses)
      : EngineObject("ICoreWebView2"), settings_(settings), responses_(responses) {}

  HRESULT STDMETHODCALLTYPE get_Settings(ICoreWebView2Settings** settings) override {
    call("ICoreWebView2::get_Settings");
    return hand_out(settings_, settings);
  }
  HRESULT STDMETHODCALLTYPE
  AddWebResourceRequestedFilter(LPCWSTR uri, COREWEBVIEW2_WEB_RESOURCE_CONTEXT context) override {
    call("ICoreWebView2::AddWebResourceRequestedFilter",
         {{"uri", utf8(uri)}, {"context", std::to_string(context)}});
    if (uri == nullptr) return E_INVALIDARG;
    filters_.emplace_back(utf8(uri), context);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE
  add_WebResourceRequested(ICoreWebView2WebResourceRequestedEventHandler* handler,
                           EventRegistrationToken* token) override {
    call("ICoreWebView2::add_WebResourceRequested");
    return resource_requested_.add(handler, token);
  }
  HRESULT STDMETHODCALLTYPE
  add_NavigationStarting(ICoreWebView2NavigationStartingEventHandler* handler,
                         EventRegistrationToken* token) override {
    call("ICoreWebView2::add_NavigationStarting");
    return navigation_starting_.add(handler, token);
  }
  HRESULT STDMETHODCALLTYPE
  add_NewWindowRequested(ICoreWebView2NewWindowRequestedEventHandler* handler,
                         EventRegistrationToken* token) override {
    call("ICoreWebView2::add_NewWindowRequested");
    return new_window_requested_.add(handler, token);
  }
  HRESULT STDMETHODCALLTYPE
  add_WebMessageReceived(ICoreWebView2WebMessageReceivedEventHandler* handler,
                         EventRegistrationToken* token) override {
    call("ICoreWebView2::add_WebMessageReceived");
    return web_message_received_.add(handler, token);
  }
  HRESULT STDMETHODCALLTYPE add_ProcessFailed(ICoreWebView2ProcessFailedEventHandler* handler,
                                              EventRegistrationToken* token) override {
    call("ICoreWebView2::add_ProcessFailed");
    return process_failed_.add(handler, token);
  }
  HRESULT STDMETHODCALLTYPE AddScriptToExecuteOnDocumentCreated(
      LPCWSTR script,
      ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* handler) override {
    const auto text = utf8(script);
    call("ICoreWebView2::AddScriptToExecuteOnDocumentCreated",
         {{"length", std::to_string(text.size())}, {"start", text.substr(0, 60)}});
    if (script == nullptr) return E_INVALIDARG;
    if (handler == nullptr) return S_OK;
    // Held until it has been called, and kept to count what is left of it.
    handler->AddRef();
    engine().keep(handler, "handler AddScriptToExecuteOnDocumentCreatedCompleted");
    const auto id = "script-" + std::to_string(++scripts_);
    engine().later([handler, id] {
      const auto wide_id = std::wstring(id.begin(), id.end());
      engine().invoke("AddScriptToExecuteOnDocumentCreatedCompleted", handler, S_OK,
                      wide_id.c_str());
      handler->Release();
    });
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Navigate(LPCWSTR uri) override {
    call("ICoreWebView2::Navigate", {{"uri", utf8(uri)}});
    if (uri == nullptr) return E_INVALIDARG;
    start_navigation(utf8(uri), "Navigate");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE NavigateToString(LPCWSTR html) override {
    const auto text = utf8(html);
    call("ICoreWebView2::NavigateToString",
         {{"length", std::to_string(text.size())}, {"html", text}});
    if (html == nullptr) return E_INVALIDARG;
    start_navigation("about:blank", "NavigateToString");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE PostWebMessageAsJson(LPCWSTR json) override {
    call("ICoreWebView2::PostWebMessageAsJson", {{"json", utf8(json)}});
    return json != nullptr ? S_OK : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE Reload() override {
    call("ICoreWebView2::Reload");
    start_navigation(current_uri_, "Reload");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_CanGoBack(BOOL* possible) override {
    call("ICoreWebView2::get_CanGoBack");
    if (possible == nullptr) return E_POINTER;
    *possible = engine().scenario().can_go_back ? TRUE : FALSE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GoBack() override {
    call("ICoreWebView2::GoBack");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_CanGoForward(BOOL* possible) override {
    call("ICoreWebView2::get_CanGoForward");
    if (possible == nullptr) return E_POINTER;
    *possible = engine().scenario().can_go_forward ? TRUE : FALSE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GoForward() override {
    call("ICoreWebView2::GoForward");
    return S_OK;
  }

  // What the page and the engine do, as events to the window's handlers.
  void navigation(const std::string& uri, const std::string& cause) {
    engine().record("event", {{"name", "NavigationStarting"}, {"uri", uri}, {"cause", cause}});
    auto* args = engine().make<NavigationArgs>(uri);
    navigation_starting_.invoke(this, args);
    engine().record("navigation", {{"uri", uri}, {"cancelled", flag(args->cancelled())}});
    if (!args->cancelled()) current_uri_ = uri;
  }

  void request(const std::string& uri, COREWEBVIEW2_WEB_RESOURCE_CONTEXT context) {
    engine().record("event", {{"name", "WebResourceRequested"}, {"uri", uri}});
    bool filtered = false;
    for (const auto& [pattern, filter_context] : filters_) {
      filtered =
          filtered ||
          ((filter_context == COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL || filter_context == context) &&
           matches(pattern, uri));
    }
    if (!filtered) {
      // The engine raises the event only for what a filter admits.
      engine().record("not-filtered", {{"uri", uri}});
      return;
    }
    auto* args = engine().make<ResourceArgs>(engine().make<Request>(uri), responses_);
    serving_ = uri;
    resource_requested_.invoke(this, args);
    serving_.clear();
    const auto* response = args->response();
    if (response == nullptr) {
      engine().record("no-response", {{"uri", uri}});
      return;
    }
    engine().record("response", {{"uri", uri},
                                 {"status", std::to_string(response->status)},
                                 {"reason", response->reason},
                                 {"headers", response->headers},
                                 {"body", read_body(response->content)}});
  }

  void new_window(const std::string& uri, bool user_initiated) {
    engine().record("event", {{"name", "NewWindowRequested"}, {"uri", uri}});
    auto* args = engine().make<NewWindowArgs>(uri, user_initiated);
    new_window_requested_.invoke(this, args);
    engine().record("new-window", {{"uri", uri}, {"handled", flag(args->handled())}});
  }

  void message(const std::string& source, const std::string& json) {
    engine().record("event", {{"name", "WebMessageReceived"}, {"source", source}});
    web_message_received_.invoke(this, engine().make<MessageArgs>(source, json));
  }

  void process_failed(COREWEBVIEW2_PROCESS_FAILED_KIND kind) {
    engine().record("event", {{"name", "ProcessFailed"}, {"kind", std::to_string(kind)}});
    process_failed_.invoke(this, engine().make<FailureArgs>(kind));
  }

  // The request being served, whose stream a new response carries.
  const std::string& serving() const { return serving_; }

 private:
  void start_navigation(std::string uri, std::string cause) {
    engine().later(
        [this, uri = std::move(uri), cause = std::move(cause)] { navigation(uri, cause); });
  }

  // The engine reads a response's body from where the stream stands.
  std::string read_body(IStream* content) {
    if (content == nullptr) return "none";
    std::string body;
    char buffer[64 * 1024];
    for (;;) {
      ULONG read = 0;
      const HRESULT result = content->Read(buffer, sizeof(buffer), &read);
      if (FAILED(result)) return "unreadable " + result_text(result);
      body.append(buffer, read);
      if (result == S_FALSE || read == 0) break;
    }
    return engine().write_beside_record(".body", body);
  }

  Settings* settings_;
  std::vector<Response*>& responses_;
  std::vector<std::pair<std::string, COREWEBVIEW2_WEB_RESOURCE_CONTEXT>> filters_;
  Handlers<ICoreWebView2WebResourceRequestedEventHandler> resource_requested_{
      "WebResourceRequested"};
  Handlers<ICoreWebView2NavigationStartingEventHandler> navigation_starting_{"NavigationStarting"};
  Handlers<ICoreWebView2NewWindowRequestedEventHandler> new_window_requested_{"NewWindowRequested"};
  Handlers<ICoreWebView2WebMessageReceivedEventHandler> web_message_received_{"WebMessageReceived"};
  Handlers<ICoreWebView2ProcessFailedEventHandler> process_failed_{"ProcessFailed"};
  std::string current_uri_;
  std::string serving_;
  int scripts_ = 0;
};

class Controller final : public EngineObject<ICoreWebView2Controller> {
 public:
  explicit Controller(WebView* webview)
      : EngineObject("ICoreWebView2Controller"), webview_(webview) {}

  HRESULT STDMETHODCALLTYPE get_CoreWebView2(ICoreWebView2** webview) override {
    call("ICoreWebView2Controller::get_CoreWebView2");
    return hand_out(webview_, webview);
  }
  HRESULT STDMETHODCALLTYPE put_Bounds(RECT bounds) override {
    call("ICoreWebView2Controller::put_Bounds",
         {{"left", std::to_string(bounds.left)},
          {"top", std::to_string(bounds.top)},
          {"width", std::to_string(bounds.right - bounds.left)},
          {"height", std::to_string(bounds.bottom - bounds.top)}});
    bounds_ = bounds;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Bounds(RECT* bounds) override {
    call("ICoreWebView2Controller::get_Bounds");
    if (bounds == nullptr) return E_POINTER;
    *bounds = bounds_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_IsVisible(BOOL visible) override {
    call("ICoreWebView2Controller::put_IsVisible", {{"value", flag(visible)}});
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON reason) override {
    call("ICoreWebView2Controller::MoveFocus", {{"reason", std::to_string(reason)}});
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE NotifyParentWindowPositionChanged() override {
    call("ICoreWebView2Controller::NotifyParentWindowPositionChanged");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE
  add_AcceleratorKeyPressed(ICoreWebView2AcceleratorKeyPressedEventHandler* handler,
                            EventRegistrationToken* token) override {
    call("ICoreWebView2Controller::add_AcceleratorKeyPressed");
    return accelerator_key_pressed_.add(handler, token);
  }
  HRESULT STDMETHODCALLTYPE Close() override {
    call("ICoreWebView2Controller::Close");
    return S_OK;
  }

  WebView* webview() const { return webview_; }

  void key(const Step& step) {
    engine().record("event", {{"name", "AcceleratorKeyPressed"},
                              {"kind", std::to_string(step.key_kind)},
                              {"key", std::to_string(step.virtual_key)}});
    auto* args = engine().make<KeyArgs>(step);
    engine().held_keys = step.held;
    accelerator_key_pressed_.invoke(this, args);
    engine().held_keys.clear();
    engine().record("key", {{"handled", flag(args->handled())}});
  }

 private:
  WebView* webview_;
  RECT bounds_{};
  Handlers<ICoreWebView2AcceleratorKeyPressedEventHandler> accelerator_key_pressed_{
      "AcceleratorKeyPressed"};
};

Controller* newest_controller = nullptr;

class Environment final : public EngineObject<ICoreWebView2Environment> {
 public:
  Environment() : EngineObject("ICoreWebView2Environment") {}

  HRESULT STDMETHODCALLTYPE CreateCoreWebView2Controller(
      HWND parent, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* handler) override {
    call("ICoreWebView2Environment::CreateCoreWebView2Controller",
         {{"parent", window_text(parent)}});
    if (handler == nullptr) return E_POINTER;
    if (!IsWindow(parent)) {
      engine().record("refused", {{"result", result_text(E_INVALIDARG)}});
      return E_INVALIDARG;
    }
    engine().host = parent;
    handler->AddRef();
    engine().keep(handler, "handler CreateCoreWebView2ControllerCompleted");
    engine().later([this, parent, handler] {
      const auto& answer = engine().scenario().controller;
      if (answer.close_first) close_window(parent);
      HRESULT result = answer.kind == StartUpAnswer::Kind::fail ? answer.result : S_OK;
      // No view can be shown in a window that is gone.
      if (SUCCEEDED(result) && !IsWindow(parent)) {
        result = HRESULT_FROM_WIN32(ERROR_INVALID_WINDOW_HANDLE);
      }
      Controller* controller = nullptr;
      if (SUCCEEDED(result)) {
        auto* settings = engine().make<Settings>();
        auto* webview = engine().make<WebView>(settings, responses_);
        controller = engine().make<Controller>(webview);
        for (Tracked* object : std::initializer_list<Tracked*>{settings, webview, controller}) {
          engine().count_for_teardown(object);
        }
        newest_controller = controller;
      }
      engine().invoke("CreateCoreWebView2ControllerCompleted", handler, result, controller);
      handler->Release();
      if (controller != nullptr) engine().begin_steps();
    });
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE
  CreateWebResourceResponse(IStream* content, int status, LPCWSTR reason, LPCWSTR headers,
                            ICoreWebView2WebResourceResponse** response) override {
    call("ICoreWebView2Environment::CreateWebResourceResponse",
         {{"status", std::to_string(status)},
          {"reason", utf8(reason)},
          {"headers", utf8(headers)},
          {"content", content != nullptr ? "stream" : "none"}});
    if (response == nullptr) return E_POINTER;
    if (content != nullptr) {
      engine().hold_until_teardown(content);
      const auto& serving =
          newest_controller != nullptr ? newest_controller->webview()->serving() : std::string();
      engine().keep(content, "stream " + serving);
    }
    auto* made = engine().make<Response>(content, status, utf8(reason), utf8(headers));
    responses_.push_back(made);
    return hand_out(made, response);
  }

 private:
  std::vector<Response*> responses_;
};

}  // namespace

void complete_environment(ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler) {
  handler->AddRef();
  engine().keep(handler, "handler CreateCoreWebView2EnvironmentCompleted");
  engine().later([handler] {
    const auto& answer = engine().scenario().environment;
    if (answer.close_first) close_window(window_of_this_thread());
    const HRESULT result = answer.kind == StartUpAnswer::Kind::fail ? answer.result : S_OK;
    Environment* environment = nullptr;
    if (SUCCEEDED(result)) {
      environment = engine().make<Environment>();
      engine().count_for_teardown(environment);
    }
    engine().invoke("CreateCoreWebView2EnvironmentCompleted", handler, result, environment);
    handler->Release();
  });
}

void run_step(Engine& engine, const Step& step) {
  auto* controller = newest_controller;
  auto* webview = controller->webview();
  const HWND host = engine.host;
  switch (step.kind) {
    case Step::Kind::request:
      webview->request(step.uri, step.context);
      break;
    case Step::Kind::navigation:
      webview->navigation(step.uri, "page");
      break;
    case Step::Kind::new_window:
      webview->new_window(step.uri, step.user_initiated);
      break;
    case Step::Kind::message:
      webview->message(step.uri, step.json);
      break;
    case Step::Kind::process_failed:
      webview->process_failed(step.failure);
      break;
    case Step::Kind::key:
      controller->key(step);
      break;
    case Step::Kind::activate:
      // What Windows sends when the user switches to another window and back.
      SendMessageW(host, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
      SendMessageW(host, WM_KILLFOCUS, 0, 0);
      SendMessageW(host, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
      SendMessageW(host, WM_SETFOCUS, 0, 0);
      break;
    case Step::Kind::move: {
      RECT frame;
      GetWindowRect(host, &frame);
      SetWindowPos(host, nullptr, frame.left + 40, frame.top + 30, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    case Step::Kind::close:
      close_window(host);
      break;
  }
}

}  // namespace quorvex::stand_in
