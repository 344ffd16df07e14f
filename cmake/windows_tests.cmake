# The Windows program's own tests, run under Wine by make test-windows:
# resources read back from the file, the opener, start-up without the
# WebView2 runtime, and the installer's silent install and uninstall.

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
