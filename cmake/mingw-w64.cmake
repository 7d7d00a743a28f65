# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (posix thread model, so std::thread,
# std::jthread and std::filesystem work). The libraries come from scripts/windows-deps, which
# builds them from Debian's source packages into a cache outside the checkout:
#   ${XDG_CACHE_HOME:-~/.cache}/tagharvest/windows/deps   curl, utf8proc, libxlsxwriter, gtest, ...
#   ${XDG_CACHE_HOME:-~/.cache}/tagharvest/windows/qt     Qt Widgets, static (packaging only)
# TAGHARVEST_WINDOWS_CACHE overrides that folder.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_triple}-windres)

if(DEFINED ENV{TAGHARVEST_WINDOWS_CACHE})
  set(_cache "$ENV{TAGHARVEST_WINDOWS_CACHE}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(_cache "$ENV{XDG_CACHE_HOME}/tagharvest/windows")
else()
  set(_cache "$ENV{HOME}/.cache/tagharvest/windows")
endif()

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
