# What the Windows programs need beyond the portable code: static linking, so that a program
# needs only Windows' own DLLs, and their icon and version information as Windows resources.

if(NOT WIN32)
  function(tagharvest_windows_resources target description)
  endfunction()
  return()
endif()

if(MINGW)
  # libstdc++, libgcc and winpthread go into each program, and every library found is a static
  # one (the platform's default would take an import library such as libz.dll.a first): nothing
  # to ship beside a program but Windows' own DLLs.
  add_link_options(-static)
  set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
endif()
# Windows 10 and later: the API level the code and cpp-httplib are built for.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00)

# Adds a generated .rc with the program's version and manifest, and with `icon` when given, to
# `target`.
function(tagharvest_windows_resources target description)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "ICON" "")
  set(rc_file_name "${target}")
  set(rc_manifest "${PROJECT_SOURCE_DIR}/cmake/tagharvest.manifest")
  set(rc_description "${description}")
  if(arg_ICON)
    set(rc_icon_line "1 ICON \"${arg_ICON}\"")
  else()
    set(rc_icon_line "")
  endif()
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/version.rc.in" "${rc}" @ONLY)
  target_sources(${target} PRIVATE "${rc}")
endfunction()
