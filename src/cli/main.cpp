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
// The watch looks every 50 ms, and ends at once when the program does. Its end is a flag that
// the program sets and wakes it for, rather than the thread's own stop_token: a wait on a
// stop_token can hang in the Windows build (see sleep_interruptibly in run_context.cpp).
class stop_request_watch {
 public:
  explicit stop_request_watch(std::stop_source& run) : thread_([this, &run] { watch(run); }) {}
  stop_request_watch(const stop_request_watch&) = delete;
  stop_request_watch& operator=(const stop_request_watch&) = delete;
  ~stop_request_watch() {
    {
      std::lock_guard lock(mutex_);
      program_ended_ = true;
    }
    ended_.notify_one();
    thread_.join();
  }

 private:
  void watch(std::stop_source& run) {
    using namespace std::chrono_literals;
    std::unique_lock lock(mutex_);
    while (!program_ended_) {
      const auto requests = tagharvest::stop_requests_so_far();
      if (requests.count >= 1) run.request_stop();
      if (requests.count >= 2) {
        std::cerr << "tagharvest-cli: stopped at once" << std::endl;
        std::_Exit(requests.exit_status);
      }
      ended_.wait_for(lock, 50ms, [this] { return program_ended_; });
    }
  }

  std::mutex mutex_;
  std::condition_variable ended_;
  bool program_ended_ = false;
  std::thread thread_;  // last: it starts once the members above it are made
};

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
  const stop_request_watch watch(run);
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
