#pragma once

#include <wrl/client.h>

#include <string>
#include <string_view>

#include "webview2_uuids.h"

namespace quorvex::shell {

// The options the WebView2 environment starts with: the page's language, and
// the app's own scheme registered as secure with an authority, so the page is
// served at the same origin as in the Linux window (quorvex://localhost/) and
// is a secure context. mingw-w64 cannot build the SDK's WRL-based options
// class, so this one implements the interfaces itself.
Microsoft::WRL::ComPtr<ICoreWebView2EnvironmentOptions> make_environment_options(
    std::string_view scheme, std::string_view origin, std::wstring language);

}  // namespace quorvex::shell
