# Writes the report page's template, style and script into a header, so that the program carries
# them and every page it writes holds them whole.
#   cmake -DSOURCE_DIR=src/collect/files/report -DOUTPUT=.../report_assets.hpp -P embed_report.cmake
# The template's comments ({{! … }}) and its layout (a line break and the spaces that begin the
# next line) are left out here; {{newline}} is a line break of the page's own (CONTRACT.md).
file(READ "${SOURCE_DIR}/page.css" style)
file(READ "${SOURCE_DIR}/page.js" script)
file(READ "${SOURCE_DIR}/page.html" page)
string(REGEX REPLACE "{{![^}]*}}" "" page "${page}")
string(REGEX REPLACE "\n *" "" page "${page}")
string(REPLACE "{{newline}}" "\n" page "${page}")
foreach(part style script page)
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
inline constexpr std::string_view report_page_template = R\"asset(${page})asset\";

}  // namespace tagharvest
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
