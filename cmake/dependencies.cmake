# Every third-party dependency, found once. The Debian packages come from scripts/setup.

find_package(PkgConfig REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)

# libxlsxwriter and utf8proc ship only pkg-config files; SQLite is found the same way.
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
# SHA-256 on Linux, from the OpenSSL that libcurl uses there; Windows has its own (CNG).
if(NOT WIN32)
  find_package(OpenSSL REQUIRED COMPONENTS Crypto)
endif()

if(TAGHARVEST_BUILD_UI)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)
endif()
if(TAGHARVEST_LANGUAGES)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Core)
endif()

if(TAGHARVEST_BUILD_TESTS OR TAGHARVEST_BUILD_BENCH)
  # The fake service of the tests and benchmarks. Debian's cpp-httplib is a compiled library
  # whose feature defines change its class layouts: always build against it through this
  # target so the defines match.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()

if(TAGHARVEST_BUILD_TESTS)
  find_package(GTest REQUIRED)
  if(TAGHARVEST_BUILD_UI)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
  endif()

  # The tests read spreadsheets back with openpyxl; the python3 first on PATH may not have it.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(TAGHARVEST_PYTHON "${Python3_EXECUTABLE}")
  execute_process(COMMAND "${TAGHARVEST_PYTHON}" -c "import openpyxl"
                  RESULT_VARIABLE openpyxl_missing OUTPUT_QUIET ERROR_QUIET)
  if(openpyxl_missing AND EXISTS /usr/bin/python3)
    set(TAGHARVEST_PYTHON /usr/bin/python3)
  endif()
endif()
