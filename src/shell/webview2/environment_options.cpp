#include "environment_options.hpp"

#include <objbase.h>

#include <cstring>
#include <vector>

#include "com_object.hpp"
#include "wide_text.hpp"

namespace quorvex::shell {

namespace {

using Microsoft::WRL::ComPtr;

// The environment frees what a getter hands out with CoTaskMemFree.
LPWSTR task_copy(const std::wstring& text) {
  const auto bytes = (text.size() + 1) * sizeof(wchar_t);
  auto* copy = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
  if (copy != nullptr) std::memcpy(copy, text.c_str(), bytes);
  return copy;
}

HRESULT hand_out(const std::wstring& text, LPWSTR* value) {
  if (value == nullptr) return E_POINTER;
  *value = task_copy(text);
  return *value != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT take_in(LPCWSTR value, std::wstring& field) {
  field = value != nullptr ? value : L"";
  return S_OK;
}

HRESULT hand_out(BOOL flag, BOOL* value) {
  if (value == nullptr) return E_POINTER;
  *value = flag;
  return S_OK;
}

class SchemeRegistration final : public ComObject<ICoreWebView2CustomSchemeRegistration> {
 public:
  SchemeRegistration(std::wstring name, std::wstring origin)
      : name_(std::move(name)), allowed_origins_{std::move(origin)} {}

  HRESULT STDMETHODCALLTYPE get_SchemeName(LPWSTR* name) override { return hand_out(name_, name); }
  HRESULT STDMETHODCALLTYPE get_TreatAsSecure(BOOL* secure) override {
    return hand_out(treat_as_secure_, secure);
  }
  HRESULT STDMETHODCALLTYPE put_TreatAsSecure(BOOL secure) override {
    treat_as_secure_ = secure;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetAllowedOrigins(UINT32* count, LPWSTR** origins) override {
    if (count == nullptr || origins == nullptr) return E_POINTER;
    *count = 0;
    *origins = static_cast<LPWSTR*>(CoTaskMemAlloc(allowed_origins_.size() * sizeof(LPWSTR)));
    if (*origins == nullptr) return E_OUTOFMEMORY;
    for (const auto& origin : allowed_origins_) (*origins)[(*count)++] = task_copy(origin);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetAllowedOrigins(UINT32 count, LPCWSTR* origins) override {
    if (count > 0 && origins == nullptr) return E_POINTER;
    allowed_origins_.assign(origins, origins + count);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_HasAuthorityComponent(BOOL* has_authority) override {
    return hand_out(has_authority_, has_authority);
  }
  HRESULT STDMETHODCALLTYPE put_HasAuthorityComponent(BOOL has_authority) override {
    has_authority_ = has_authority;
    return S_OK;
  }

 private:
  std::wstring name_;
  std::vector<std::wstring> allowed_origins_;
  // quorvex://localhost/: secure, so the page is a secure context; with an
  // authority, so "localhost" is its host and the origin is the same as on Linux.
  BOOL treat_as_secure_ = TRUE;
  BOOL has_authority_ = TRUE;
};

class EnvironmentOptions final
    : public ComObject<ICoreWebView2EnvironmentOptions, ICoreWebView2EnvironmentOptions4> {
 public:
  EnvironmentOptions(ComPtr<ICoreWebView2CustomSchemeRegistration> scheme, std::wstring language)
      : scheme_(std::move(scheme)), language_(std::move(language)) {}

  HRESULT STDMETHODCALLTYPE get_AdditionalBrowserArguments(LPWSTR* value) override {
    return hand_out(arguments_, value);
  }
  HRESULT STDMETHODCALLTYPE put_AdditionalBrowserArguments(LPCWSTR value) override {
    return take_in(value, arguments_);
  }
  HRESULT STDMETHODCALLTYPE get_Language(LPWSTR* value) override {
    return hand_out(language_, value);
  }
  HRESULT STDMETHODCALLTYPE put_Language(LPCWSTR value) override {
    return take_in(value, language_);
  }
  HRESULT STDMETHODCALLTYPE get_TargetCompatibleBrowserVersion(LPWSTR* value) override {
    return hand_out(target_version_, value);
  }
  HRESULT STDMETHODCALLTYPE put_TargetCompatibleBrowserVersion(LPCWSTR value) override {
    return take_in(value, target_version_);
  }
  HRESULT STDMETHODCALLTYPE get_AllowSingleSignOnUsingOSPrimaryAccount(BOOL* allow) override {
    return hand_out(FALSE, allow);
  }
  HRESULT STDMETHODCALLTYPE put_AllowSingleSignOnUsingOSPrimaryAccount(BOOL) override {
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE GetCustomSchemeRegistrations(
      UINT32* count, ICoreWebView2CustomSchemeRegistration*** registrations) override {
    if (count == nullptr || registrations == nullptr) return E_POINTER;
    *count = 0;
    *registrations = static_cast<ICoreWebView2CustomSchemeRegistration**>(
        CoTaskMemAlloc(sizeof(ICoreWebView2CustomSchemeRegistration*)));
    if (*registrations == nullptr) return E_OUTOFMEMORY;
    scheme_->AddRef();
    (*registrations)[(*count)++] = scheme_.Get();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE
  SetCustomSchemeRegistrations(UINT32, ICoreWebView2CustomSchemeRegistration**) override {
    // The one registration is fixed when the program is built.
    return E_NOTIMPL;
  }

 private:
  ComPtr<ICoreWebView2CustomSchemeRegistration> scheme_;
  std::wstring language_;
  std::wstring arguments_;
  // The version of the SDK the host is built against, as WebView2 expects it.
  std::wstring target_version_ = QUORVEX_WEBVIEW2_TARGET_VERSION;
};

}  // namespace

ComPtr<ICoreWebView2EnvironmentOptions> make_environment_options(std::string_view scheme,
                                                                 std::string_view origin,
                                                                 std::wstring language) {
  auto registration = adopt<ICoreWebView2CustomSchemeRegistration>(
      new SchemeRegistration(to_wide(scheme), to_wide(origin)));
  return adopt<ICoreWebView2EnvironmentOptions>(
      new EnvironmentOptions(std::move(registration), std::move(language)));
}

}  // namespace quorvex::shell
