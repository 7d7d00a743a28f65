// The command-line front end: the same collection as the window, without it.
#pragma once

#include <iosfwd>
#include <stop_token>
#include <string>
#include <vector>

namespace tagharvest {

class run_log;

/// The exit status of a run that a stop request ended (as after Ctrl+C).
inline constexpr int stopped_status = 130;

/// Runs `tagharvest-cli` with `args` (without the program name). Returns the exit status:
/// 0 on success, 1 when the run fails, 2 on a usage error, stopped_status when `stop` ended the
/// run: it then keeps the posts saved so far, with their spreadsheet, and says how many.
/// Every line it shows goes to `log` too, when one is given, with the run's details.
int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            std::stop_token stop = {}, run_log* log = nullptr);

}  // namespace tagharvest
