// Debian's Python run from a test, for the programs that read our files as others do.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace tagharvest::testing {

/// What a Python script printed, standard error included, and that text parsed as JSON
/// (discarded when it is not JSON).
struct python_output {
  std::string printed;
  nlohmann::json value;
};

/// Runs TAGHARVEST_PYTHON with `arguments`, which are already quoted for the shell (POSIX
/// only: the Windows build runs under wine, which cannot start Linux's Python).
python_output run_python(const std::string& arguments);

}  // namespace tagharvest::testing
