# The libraries of the Windows build, compiled from the sources Debian ships:
# Brotli's decoder from its source package, GoogleTest from the googletest
# package, and nlohmann/json's single header from nlohmann-json3-dev.

set(QUORVEX_BROTLI_SOURCE "" CACHE PATH "Debian's brotli source tree (scripts/bootstrap.sh fetches it)")
set(QUORVEX_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest's source tree")
set(QUORVEX_JSON_HEADER_DIR "/usr/include" CACHE PATH "The folder holding nlohmann/json.hpp")
set(QUORVEX_EMBED "" CACHE FILEPATH "The build machine's embed generator")

foreach(required QUORVEX_BROTLI_SOURCE QUORVEX_EMBED)
  if(NOT EXISTS "${${required}}")
    message(FATAL_ERROR "${required} (${${required}}) is missing: run make windows, which sets it")
  endif()
endforeach()

# Windows headers without their min/max macros and rarely used parts, the
# wide-character API by default, and Windows 10's API (per-monitor DPI), the
# oldest Windows WebView2 runs on.
add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN UNICODE _UNICODE _WIN32_WINNT=0x0A00 WINVER=0x0A00)

# Every executable carries its C and C++ runtimes, so it runs without the
# compiler's DLLs beside it.
add_link_options(-static)

file(GLOB QUORVEX_BROTLI_DECODER_SOURCES
  "${QUORVEX_BROTLI_SOURCE}/c/common/*.c"
  "${QUORVEX_BROTLI_SOURCE}/c/dec/*.c")
add_library(quorvex_brotli_decoder STATIC ${QUORVEX_BROTLI_DECODER_SOURCES})
target_include_directories(quorvex_brotli_decoder SYSTEM PUBLIC "${QUORVEX_BROTLI_SOURCE}/c/include")
# The encoder only for the tests, which compress fixtures of their own.
file(GLOB QUORVEX_BROTLI_ENCODER_SOURCES "${QUORVEX_BROTLI_SOURCE}/c/enc/*.c")
add_library(quorvex_brotli_encoder STATIC EXCLUDE_FROM_ALL ${QUORVEX_BROTLI_ENCODER_SOURCES})
target_link_libraries(quorvex_brotli_encoder PUBLIC quorvex_brotli_decoder)

# Only the header is taken, copied into the build: adding the build machine's
# /usr/include to a Windows compile would put glibc's headers before mingw's.
file(COPY "${QUORVEX_JSON_HEADER_DIR}/nlohmann" DESTINATION "${CMAKE_BINARY_DIR}/third_party/include")
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE "${CMAKE_BINARY_DIR}/third_party/include")
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${QUORVEX_GTEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
