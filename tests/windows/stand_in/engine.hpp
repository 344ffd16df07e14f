#pragma once

// The stand-in engine's state in the window's process: the scenario it plays,
// the record it writes, the objects it made and those the window handed it.
// Everything runs on the window's UI thread, as WebView2's calls do.

// windows.h comes first: the other Windows headers build on it.
// clang-format off
#include <windows.h>
#include "webview2_stubs.h"
// clang-format on

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scenario.hpp"

namespace quorvex::stand_in {

using Fields = std::vector<std::pair<std::string, std::string>>;

std::string utf8(const wchar_t* text);
std::string hex(unsigned long long value);
// As WebView2's documentation writes it: 0x80070005.
std::string result_text(HRESULT result);
// A copy the receiver frees with CoTaskMemFree, as WebView2's strings are.
LPWSTR task_string(std::string_view utf8_text);

// Bookkeeping every engine object shares: its name in the record and the
// references the window holds on it (the engine's own are not counted).
class Tracked {
 public:
  explicit Tracked(std::string name) : name_(std::move(name)) {}
  virtual ~Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  const std::string& name() const { return name_; }
  ULONG references() const { return references_; }

 protected:
  ULONG add_reference() { return ++references_; }
  ULONG release_reference();
  HRESULT refuse_interface(REFIID id);

 private:
  std::string name_;
  ULONG references_ = 0;
};

// An engine object answering Interface: the methods a subclass writes, the
// generated stubs for the rest, and IUnknown over the interface's chain.
template <typename Interface>
class EngineObject : public Stubbed<Interface>, public Tracked {
 public:
  using Tracked::Tracked;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (!Stubbed<Interface>::implements(id)) return refuse_interface(id);
    *object = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return add_reference(); }
  ULONG STDMETHODCALLTYPE Release() override { return release_reference(); }
};

class Engine {
 public:
  // The engine of this process, started by the first call of the loader's
  // entry points; none before.
  static Engine* running();
  static Engine& start();

  const Scenario& scenario() const { return scenario_; }

  // One line of the record, written through at once; `depth` tells how many
  // of the window's handlers are running.
  void record(std::string_view name, const Fields& fields = {});
  // A file beside the record; its name for the record.
  std::string write_beside_record(std::string_view suffix, const std::string& bytes);

  // Calls a handler of the window's, counted as running inside it.
  template <typename Handler, typename... Arguments>
  HRESULT invoke(std::string_view event, Handler* handler, Arguments... arguments) {
    record("invoke", {{"handler", std::string(event)}});
    ++depth_;
    const HRESULT result = handler->Invoke(arguments...);
    --depth_;
    record("return", {{"handler", std::string(event)}, {"result", result_text(result)}});
    return result;
  }

  // Takes one reference of the engine's own on an object the window handed
  // over, released at teardown with its count recorded: 0 unless the window
  // still holds one.
  void keep(IUnknown* object, std::string what);
  // Releases at teardown a reference the engine took to use an object.
  void hold_until_teardown(IUnknown* object);

  // Makes an engine object; the engine owns it until teardown.
  template <typename Object, typename... Arguments>
  Object* make(Arguments&&... arguments) {
    auto object = std::make_unique<Object>(std::forward<Arguments>(arguments)...);
    auto* made = object.get();
    objects_.push_back(std::move(object));
    return made;
  }
  // The environment, views and settings: once the window holds none of them
  // the engine ends (teardown).
  void count_for_teardown(Tracked* object) { lifetime_.push_back(object); }
  void released(Tracked* object);

  // Runs `action` later, from the window's message loop, before any further
  // scenario step.
  void later(std::function<void()> action);
  // Runs the scenario's steps, one per message, after what is queued.
  void begin_steps();

  // Records, when the process ends before the engine did, what the window
  // still held of it.
  void at_exit();

  // The window the view was created in.
  HWND host = nullptr;
  // Virtual keys held down while a key event is handled.
  std::vector<int> held_keys;

 private:
  Engine();
  static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void run_next();
  void schedule();
  void teardown();

  HANDLE record_ = INVALID_HANDLE_VALUE;
  std::wstring record_path_;
  int files_ = 0;
  Scenario scenario_;
  HWND messages_ = nullptr;
  bool scheduled_ = false;
  std::deque<std::function<void()>> later_;
  bool stepping_ = false;
  std::size_t next_step_ = 0;
  int depth_ = 0;
  std::vector<std::pair<IUnknown*, std::string>> kept_;
  std::vector<IUnknown*> held_;
  std::vector<std::unique_ptr<Tracked>> objects_;
  std::vector<Tracked*> lifetime_;
  bool torn_down_ = false;
};

// Plays one scenario step on the view (objects.cpp).
void run_step(Engine& engine, const Step& step);
// Completes the creation of the environment later, as the scenario says (objects.cpp).
void complete_environment(ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler);

}  // namespace quorvex::stand_in
