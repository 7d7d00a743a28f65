# Strict warnings for the project's own targets; third-party headers are included as system headers.
# The compilers are GCC (Linux and MinGW-w64) and clang (the fuzzing build).

function(tagharvest_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Werror)
  # A switch over an enum names every value: a verdict or reason added later is a build error
  # until each switch says what it means, never a default that swallows it. Said on its own so
  # that it stays an error where a target drops -Werror.
  target_compile_options(${target} PRIVATE -Werror=switch)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 at -O3 reports std::string concatenation as overlapping memcpy (GCC bug 105329).
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
