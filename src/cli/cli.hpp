// The command-line front end: the same collection as the window, without it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tagharvest {

/// Runs `tagharvest-cli` with `args` (without the program name). Returns the exit status:
/// 0 on success, 1 when the run fails, 2 on a usage error.
int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tagharvest
