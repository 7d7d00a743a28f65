# The programs built hardened, as Debian's hardening=+all builds a package's: on Linux
# position-independent executables, full RELRO with bind-now, fortified C library calls, stack
# protection and control-flow protection; on Windows ASLR with high-entropy addresses and DEP
# (MinGW-w64's linker sets them by default since binutils 2.36; they are asked for here so that
# no default can drop them). The sanitizer and fuzzing builds go without: their instrumentation
# checks more, and fortification gets in its way.
option(TAGHARVEST_HARDENING "Build hardened programs" ON)

if(TAGHARVEST_HARDENING AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  if(WIN32)
    add_link_options(LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)
  else()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
    add_compile_options(-fstack-protector-strong -fstack-clash-protection)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
      add_compile_options(-fcf-protection)
    endif()
    # Fortification needs the optimiser; a Debug build has none.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
  endif()
endif()
