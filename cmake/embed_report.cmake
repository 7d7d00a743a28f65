# Writes the report page's style, script and contact-sheet section into a header, so that the
# program carries them and every page it writes holds them whole.
#   cmake -DSOURCE_DIR=src/collect/files/report -DOUTPUT=.../report_assets.hpp -P embed_report.cmake
file(READ "${SOURCE_DIR}/page.css" style)
file(READ "${SOURCE_DIR}/page.js" script)
file(READ "${SOURCE_DIR}/sheet.html" sheet)
foreach(part style script sheet)
  if("${${part}}" MATCHES "\\)asset\"")
    message(FATAL_ERROR "the report's ${part} holds the end of a raw string")
  endif()
endforeach()
file(WRITE "${OUTPUT}.new" "// Generated from src/collect/files/report/ by cmake/embed_report.cmake; edit those files.
#pragma once

#include <string_view>

namespace tagharvest {

inline constexpr std::string_view report_style = R\"asset(${style})asset\";
inline constexpr std::string_view report_script = R\"asset(${script})asset\";
inline constexpr std::string_view report_sheet_section = R\"asset(${sheet})asset\";

}  // namespace tagharvest
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
