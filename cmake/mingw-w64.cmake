# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (posix thread model, so std::thread,
# std::jthread and std::filesystem work). The libraries come from scripts/windows-deps, which
# builds them from Debian's source packages into the cache that scripts/windows/env names
# (TAGHARVEST_WINDOWS_CACHE; source that file before configuring):
#   deps/   curl, utf8proc, libxlsxwriter, gtest, ...
#   qt/     Qt Widgets, static (packaging only)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_triple}-windres)

# Kept in the CMake cache, so that a later re-configure (started by the build) and CMake's
# own test projects find the folder without the environment.
if(DEFINED ENV{TAGHARVEST_WINDOWS_CACHE})
  set(TAGHARVEST_WINDOWS_CACHE "$ENV{TAGHARVEST_WINDOWS_CACHE}" CACHE PATH "The Windows libraries' cache")
endif()
if(NOT TAGHARVEST_WINDOWS_CACHE)
  message(FATAL_ERROR "TAGHARVEST_WINDOWS_CACHE is not set: run '. scripts/windows/env' first.")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAGHARVEST_WINDOWS_CACHE)
set(_cache "${TAGHARVEST_WINDOWS_CACHE}")

# Headers and libraries only from the MinGW sysroot and our own prefixes, never from /usr.
set(CMAKE_FIND_ROOT_PATH /usr/${_triple} "${_cache}/deps" "${_cache}/qt")
set(CMAKE_PREFIX_PATH "${_cache}/deps" "${_cache}/qt")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static zlib: the MinGW sysroot also has it as a DLL, which curl's package would otherwise pick.
set(ZLIB_USE_STATIC_LIBS ON)

# pkg-config reads only our prefix's .pc files.
set(ENV{PKG_CONFIG_LIBDIR} "${_cache}/deps/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
