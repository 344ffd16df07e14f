# quorvex.exe: the WebView2 backend, its resources, and WebView2Loader.dll
# beside it. Included from CMakeLists.txt for the Windows build.

set(QUORVEX_WEBVIEW2_SDK "" CACHE PATH "The Microsoft.Web.WebView2 NuGet package (scripts/bootstrap.sh fetches it)")
set(QUORVEX_WEBVIEW2_INCLUDE "${QUORVEX_WEBVIEW2_SDK}/build/native/include")
set(QUORVEX_WEBVIEW2_LOADER "${QUORVEX_WEBVIEW2_SDK}/build/native/x64/WebView2Loader.dll")
if(NOT EXISTS "${QUORVEX_WEBVIEW2_INCLUDE}/WebView2.h" OR NOT EXISTS "${QUORVEX_WEBVIEW2_LOADER}")
  message(FATAL_ERROR "QUORVEX_WEBVIEW2_SDK (${QUORVEX_WEBVIEW2_SDK}) holds no WebView2 SDK: run make windows, which sets it")
endif()

enable_language(RC)
include(cmake/webview2_uuids.cmake)
file(MAKE_DIRECTORY "${QUORVEX_GENERATED}")
quorvex_write_webview2_uuids("${QUORVEX_WEBVIEW2_INCLUDE}" "${QUORVEX_GENERATED}/webview2_uuids.h")
# WebView2.h includes "EventToken.h", which mingw-w64 ships in lower case.
file(WRITE "${QUORVEX_GENERATED}/EventToken.h" "#include <eventtoken.h>\n")
configure_file(src/shell/webview2/quorvex_version.h.in "${QUORVEX_GENERATED}/quorvex_version.h")

set(QUORVEX_ICON_SIZES 16 32 48 64 128 256)
set(QUORVEX_ICON_IMAGES "")
foreach(size IN LISTS QUORVEX_ICON_SIZES)
  list(APPEND QUORVEX_ICON_IMAGES "${CMAKE_SOURCE_DIR}/icons/quorvex-${size}.png")
endforeach()
add_custom_command(
  OUTPUT "${QUORVEX_GENERATED}/quorvex.ico"
  COMMAND embed ico "${QUORVEX_GENERATED}/quorvex.ico" ${QUORVEX_ICON_IMAGES}
  DEPENDS embed ${QUORVEX_ICON_IMAGES}
  COMMENT "Writing the icon group")

set(QUORVEX_RESOURCES "${CMAKE_SOURCE_DIR}/src/shell/webview2/quorvex.rc")
set_source_files_properties("${QUORVEX_RESOURCES}" PROPERTIES
  OBJECT_DEPENDS "${QUORVEX_GENERATED}/quorvex.ico;${CMAKE_SOURCE_DIR}/src/shell/webview2/quorvex.exe.manifest")

# WIN32: a windowed program, started without a console.
add_executable(quorvex WIN32
  src/main_windows.cpp
  src/lib.cpp
  src/shell/webview2/environment_options.cpp
  src/shell/webview2/opener.cpp
  src/shell/webview2/webview2_shell.cpp
  src/shell/webview2/wide_text.cpp
  "${QUORVEX_RESOURCES}"
  "${QUORVEX_EMBEDDED_CPP}")
target_include_directories(quorvex PRIVATE "${QUORVEX_GENERATED}" src/shell/webview2)
target_include_directories(quorvex SYSTEM PRIVATE "${QUORVEX_WEBVIEW2_INCLUDE}")
# wmain, and no debug symbols in the program users install (about 9 MiB of 11).
target_link_options(quorvex PRIVATE -municode -s)
target_link_libraries(quorvex PRIVATE quorvex_assets ole32 shell32 shlwapi user32)
quorvex_warnings(quorvex)
add_custom_command(TARGET quorvex POST_BUILD
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${QUORVEX_WEBVIEW2_LOADER}" "$<TARGET_FILE_DIR:quorvex>"
  COMMENT "Placing WebView2Loader.dll beside quorvex.exe")

# Quorvex-Setup-0.1.0.exe: the per-user installer (installer/quorvex.nsi).
find_program(QUORVEX_MAKENSIS makensis REQUIRED)
set(QUORVEX_INSTALLER "${CMAKE_BINARY_DIR}/Quorvex-Setup-${PROJECT_VERSION}.exe")
add_custom_command(
  OUTPUT "${QUORVEX_INSTALLER}"
  COMMAND "${QUORVEX_MAKENSIS}" -V2 "-DQUORVEX_EXE=$<TARGET_FILE:quorvex>"
          "-DWEBVIEW2_LOADER=${QUORVEX_WEBVIEW2_LOADER}" "-DICON=${QUORVEX_GENERATED}/quorvex.ico"
          "-DOUTFILE=${QUORVEX_INSTALLER}" "${CMAKE_SOURCE_DIR}/installer/quorvex.nsi"
  DEPENDS quorvex "${CMAKE_SOURCE_DIR}/installer/quorvex.nsi" "${QUORVEX_GENERATED}/quorvex.ico"
  COMMENT "Writing the installer")
add_custom_target(installer ALL DEPENDS "${QUORVEX_INSTALLER}")
