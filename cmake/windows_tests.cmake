# The Windows program's own tests, run under Wine by make test-windows:
# resources read back from the file, the opener, start-up without the
# WebView2 runtime, the window against a stand-in engine, and the
# installer's silent install and uninstall.

add_executable(windows_tests
  tests/windows/opener_test.cpp
  tests/windows/resources_test.cpp
  src/shell/webview2/opener.cpp
  src/shell/webview2/wide_text.cpp)
target_link_libraries(windows_tests PRIVATE quorvex_core GTest::gtest_main version shell32)
target_compile_definitions(windows_tests PRIVATE QUORVEX_EXE="$<TARGET_FILE:quorvex>")
add_dependencies(windows_tests quorvex)
quorvex_warnings(windows_tests)
add_test(NAME windows_tests COMMAND windows_tests --gtest_brief=1)

add_test(NAME missing_runtime
  COMMAND "${CMAKE_COMMAND}" "-DWINE=${CMAKE_CROSSCOMPILING_EMULATOR}"
          "-DPROGRAM=$<TARGET_FILE:quorvex>" "-DSCRATCH=${CMAKE_BINARY_DIR}/missing-loader"
          -P "${CMAKE_SOURCE_DIR}/tests/windows/missing_runtime.cmake")

add_test(NAME installer
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/windows/check-installer.sh" "${QUORVEX_INSTALLER}"
          "$<TARGET_FILE:quorvex>" "${QUORVEX_WEBVIEW2_LOADER}")
set_tests_properties(installer PROPERTIES ENVIRONMENT "WINE=${CMAKE_CROSSCOMPILING_EMULATOR}")

# The window against a stand-in engine: tests/windows/stand_in builds a
# WebView2Loader.dll whose engine plays a scenario and records what the
# window does; webview2_shell_tests runs quorvex.exe with it, scenario by
# scenario, under Wine with a display of its own.
include(cmake/webview2_stubs.cmake)
quorvex_write_webview2_stubs("${QUORVEX_WEBVIEW2_INCLUDE}" "${QUORVEX_GENERATED}/webview2_stubs.h"
  ICoreWebView2Environment
  ICoreWebView2Controller
  ICoreWebView2
  ICoreWebView2Settings3
  ICoreWebView2WebResourceRequestedEventArgs
  ICoreWebView2WebResourceRequest
  ICoreWebView2WebResourceResponse
  ICoreWebView2NavigationStartingEventArgs
  ICoreWebView2NewWindowRequestedEventArgs
  ICoreWebView2WebMessageReceivedEventArgs
  ICoreWebView2ProcessFailedEventArgs
  ICoreWebView2AcceleratorKeyPressedEventArgs)

add_library(webview2_stand_in SHARED
  tests/windows/stand_in/engine.cpp
  tests/windows/stand_in/loader.cpp
  tests/windows/stand_in/objects.cpp
  tests/windows/stand_in/scenario.cpp
  tests/windows/stand_in/WebView2Loader.def
  src/shell/webview2/wide_text.cpp)
target_include_directories(webview2_stand_in PRIVATE "${QUORVEX_GENERATED}" src/shell/webview2)
target_include_directories(webview2_stand_in SYSTEM PRIVATE "${QUORVEX_WEBVIEW2_INCLUDE}")
target_link_libraries(webview2_stand_in PRIVATE ole32 user32)
# Beside nothing else: the tests copy it next to quorvex.exe as WebView2Loader.dll.
set_target_properties(webview2_stand_in PROPERTIES
  PREFIX "" OUTPUT_NAME WebView2Loader
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/stand-in"
  ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/stand-in")
quorvex_warnings(webview2_stand_in)

add_executable(webview2_shell_tests
  tests/windows/stand_in_test.cpp
  tests/windows/webview2_shell_test.cpp
  tests/windows/window_run.cpp)
target_link_libraries(webview2_shell_tests PRIVATE quorvex_assets GTest::gtest_main advapi32)
target_include_directories(webview2_shell_tests PRIVATE "${QUORVEX_GENERATED}" tests/windows)
target_include_directories(webview2_shell_tests SYSTEM PRIVATE "${QUORVEX_WEBVIEW2_INCLUDE}")
target_compile_definitions(webview2_shell_tests PRIVATE
  QUORVEX_EXE="$<TARGET_FILE:quorvex>"
  QUORVEX_STAND_IN="$<TARGET_FILE:webview2_stand_in>"
  QUORVEX_WINDOW_RUNS="${CMAKE_BINARY_DIR}/window-runs")
add_dependencies(webview2_shell_tests quorvex webview2_stand_in)
quorvex_warnings(webview2_shell_tests)
# The screen is large enough for the window at 144 DPI (1200 × 900 and its frame).
add_test(NAME webview2_shell_tests
  COMMAND xvfb-run -a -s "-screen 0 1920x1200x24"
          "${CMAKE_SOURCE_DIR}/tests/windows/run-in-display.sh" "${CMAKE_BINARY_DIR}/wine-window"
          "$<TARGET_FILE:webview2_shell_tests>" --gtest_brief=1)
set_tests_properties(webview2_shell_tests PROPERTIES
  ENVIRONMENT "WINE=${CMAKE_CROSSCOMPILING_EMULATOR}" TIMEOUT 900)
