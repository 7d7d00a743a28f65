// The command-line front end: the same collection as the window, without it.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <stop_token>
#include <string>
#include <vector>

namespace tagharvest {

class run_log;

/// Runs `tagharvest-cli` with `args` (without the program name). Returns the exit status of the
/// run's outcome (outcome.hpp): 0 saved, 2 usage, 1 and 3 to 7 for the kinds of failure, 130
/// when `stop` ended the run: it then keeps the posts saved so far, with their spreadsheet, and
/// says how many.
/// Every line it shows goes to `log` too, when one is given, with the run's details. The run
/// collects into `output_root`; the program passes none, which is its working directory.
int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            std::stop_token stop = {}, run_log* log = nullptr, const std::filesystem::path& output_root = {});

}  // namespace tagharvest
