#pragma once

// COM objects the host hands to WebView2. mingw-w64 has no WRL
// implementation headers (RuntimeClass, Callback), so these few are written
// out: reference counting, QueryInterface over the listed interfaces, and a
// handler whose Invoke calls a function.

#include <windows.h>
#include <wrl/client.h>

#include <atomic>
#include <functional>
#include <tuple>
#include <utility>

namespace quorvex::shell {

// Implements IUnknown for a class deriving from the `Interfaces`, each
// derived from IUnknown. Instances are created with `new` at a count of 1.
template <typename... Interfaces>
class ComObject : public Interfaces... {
 public:
  ComObject() = default;
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (IsEqualIID(id, __uuidof(IUnknown))) {
      *object = static_cast<IUnknown*>(static_cast<First*>(this));
    } else {
      ((IsEqualIID(id, __uuidof(Interfaces)) ? (*object = static_cast<Interfaces*>(this), true)
                                             : false) ||
       ...);
    }
    if (*object == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  virtual ~ComObject() = default;

 private:
  using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
  std::atomic<ULONG> references_{1};
};

// A WebView2 completion or event handler whose Invoke calls `function`.
template <typename Interface, typename... Arguments>
class Handler final : public ComObject<Interface> {
 public:
  explicit Handler(std::function<HRESULT(Arguments...)> function)
      : function_(std::move(function)) {}

  HRESULT STDMETHODCALLTYPE Invoke(Arguments... arguments) override {
    return function_(arguments...);
  }

 private:
  std::function<HRESULT(Arguments...)> function_;
};

// Takes over the one reference a new object, or an object a function hands
// out, comes with. Not ComPtr::Attach: mingw-w64 10's adds a reference of its
// own (Microsoft's does not), which would keep the object alive for ever.
template <typename Interface>
Microsoft::WRL::ComPtr<Interface> adopt(Interface* object) {
  Microsoft::WRL::ComPtr<Interface> owner;
  *owner.GetAddressOf() = object;
  return owner;
}

// A new handler of `Interface` calling `function`, owned by the pointer.
template <typename Interface, typename... Arguments, typename Function>
Microsoft::WRL::ComPtr<Interface> make_handler(Function&& function) {
  return adopt<Interface>(new Handler<Interface, Arguments...>(std::forward<Function>(function)));
}

}  // namespace quorvex::shell
