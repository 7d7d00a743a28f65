// Debian's Python run from a test.
#include "support/python_script.hpp"

#include <cstdio>

namespace tagharvest::testing {

// Runs the script through the shell with popen, gathers its output until the pipe closes, and
// parses the whole as one JSON text.
python_output run_python(const std::string& arguments) {
  python_output result;
#ifndef _WIN32
  const std::string command = std::string("'") + TAGHARVEST_PYTHON + "' " + arguments + " 2>&1";
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.printed.append(buffer, n);
    pclose(pipe);
  }
  // Exceptions are off here, so a traceback, an empty output or a stray warning beside the JSON
  // gives a discarded value instead of a throw.
  result.value = nlohmann::json::parse(result.printed, nullptr, false);
#else
  (void)arguments;
  result.value = nlohmann::json::value_t::discarded;
#endif
  return result;
}

}  // namespace tagharvest::testing
