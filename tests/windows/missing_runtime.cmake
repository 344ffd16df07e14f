# The Windows program on a PC without the WebView2 runtime (Wine has none):
# it must say so and end with status 1, never fail silently; and the same with
# its loader DLL missing. Without a display Wine answers the message box at once.
#   cmake -DWINE=wine64 -DPROGRAM=quorvex.exe -DSCRATCH=dir -P missing_runtime.cmake

function(expect_start_up_failure program expected)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY "${WINE}" "${program}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 120)
  if(NOT status EQUAL 1)
    message(FATAL_ERROR "${program} ended with ${status}, not 1\n${output}${errors}")
  endif()
  string(FIND "${errors}" "fatal: running the Quorvex application failed: ${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${program} did not say \"${expected}\" on standard error:\n${errors}")
  endif()
  message(STATUS "${program}: status 1, \"${expected}\"")
endfunction()

expect_start_up_failure("${PROGRAM}" "the Microsoft Edge WebView2 runtime is not installed")

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
file(COPY "${PROGRAM}" DESTINATION "${SCRATCH}")
get_filename_component(name "${PROGRAM}" NAME)
expect_start_up_failure("${SCRATCH}/${name}" "WebView2Loader.dll is missing or damaged")
file(REMOVE_RECURSE "${SCRATCH}")
