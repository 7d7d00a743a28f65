// The per-user log of runs, so that a person can send what happened: what the console shows
// and the details behind it, one line each with its time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

namespace tagharvest {

/// The log's usual place: %LOCALAPPDATA%\Tagharvest\tagharvest.log on Windows,
/// $XDG_STATE_HOME/tagharvest/tagharvest.log (by default ~/.local/state/tagharvest/) elsewhere;
/// in portable mode (running_portable_mode()), tagharvest.log beside the program.
std::filesystem::path default_log_path();

/// Appends lines to a log file, from any thread:
///
///     run_log log(default_log_path());
///     log.write("found #sunset");   // "2026-12-15T14:21:31Z found #sunset"
///
/// Kept small: whenever the file has passed `max_bytes` (checked at opening and after each line),
/// it becomes "<name>.1" (an older
/// one is dropped) and a new file begins. A log that cannot be written is no failure of a run:
/// its lines are dropped, and writable() says so.
class run_log {
 public:
  explicit run_log(std::filesystem::path path, std::uintmax_t max_bytes = 1u << 20);

  void write(std::string_view line);
  const std::filesystem::path& path() const { return path_; }
  bool writable() const { return file_.is_open(); }

 private:
  std::filesystem::path path_;
  void open();
  void rotate_if_full();

  std::uintmax_t max_bytes_;
  std::mutex mutex_;
  std::ofstream file_;
};

}  // namespace tagharvest
