// tagharvest-cli: collects a hashtag's posts from the command line.
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "cli/cli.hpp"
#include "cli/console.hpp"
#include "collect/base/run_error.hpp"
#include "collect/base/text.hpp"
#include "collect/run/outcome.hpp"
#include "collect/run/portable_mode.hpp"
#include "collect/run/run_log.hpp"
#if TAGHARVEST_LANGUAGES
#include <QLocale>

#include "languages/languages.hpp"
#endif

namespace {

// Turns the console's stop requests into a stop of the run: the first asks the run to stop as
// the window's Stop does; a second ends the program at once. Files get their final names only
// when complete, so nothing incomplete is left under a final name either way.
// The watch looks every 50 ms, and ends at once when the program does.
void watch_stop_requests(std::stop_token done, std::stop_source& run) {
  using namespace std::chrono_literals;
  std::mutex idle;
  std::condition_variable_any tick;
  std::unique_lock lock(idle);
  while (!done.stop_requested()) {
    const auto requests = tagharvest::stop_requests_so_far();
    if (requests.count >= 1) run.request_stop();
    if (requests.count >= 2) {
      std::cerr << "tagharvest-cli: stopped at once" << std::endl;
      std::_Exit(requests.exit_status);
    }
    tick.wait_for(lock, done, 50ms, [] { return false; });
  }
}

}  // namespace

int main(int argc, char** argv) {
  tagharvest::use_utf8_console();
#if TAGHARVEST_LANGUAGES
  // The system's language: LANGUAGE, LC_ALL, LC_MESSAGES or LANG here, the display language on
  // Windows; English when we do not have it.
  const tagharvest::person_language language(tagharvest::language_to_use("", QLocale::system().uiLanguages()));
#endif
  tagharvest::catch_stop_requests();
  std::stop_source run;
  std::jthread watcher([&run](std::stop_token done) { watch_stop_requests(done, run); });
  const std::vector<std::string> args = tagharvest::utf8_arguments(argc, argv);
  if (args.empty() && tagharvest::alone_on_console()) {
    // Started by a double-click: the console would close before anyone could read a word.
    tagharvest::run_cli({"--help"}, std::cout, std::cerr);
    std::cout << "\ntagharvest-cli is a command-line program. Open Command Prompt or PowerShell in the\n"
                 "folder that should receive the pictures, and type, for example:\n"
                 "  tagharvest-cli sunset 20\n"
                 "Or start Tagharvest from the Start menu for its window.\n\n";
    tagharvest::wait_for_enter(std::cout, "Press Enter to close this window.");
    return 0;  // the help was what a double-click could ask for, as with --help
  }
  // In portable mode the log goes beside the program: a folder that cannot take it is said at
  // once, as a file failure of a run is, rather than the log moving to the user's profile.
  try {
    tagharvest::running_portable_mode();
  } catch (const tagharvest::run_error& error) {
    std::cerr << tagharvest::one_line(std::string("tagharvest-cli: ") + error.what()) << std::endl;
    return tagharvest::exit_files;
  }
  tagharvest::run_log log(tagharvest::default_log_path());
  int status = tagharvest::run_cli(args, std::cout, std::cerr, run.get_token(), &log);
  const auto requests = tagharvest::stop_requests_so_far();
  if (status == tagharvest::exit_stopped && requests.exit_status != 0) status = requests.exit_status;
  tagharvest::stop_requests_done();
  return status;
}
