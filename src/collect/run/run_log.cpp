// The log file: its place, its rotation, and its lines with their times.
#include "collect/run/run_log.hpp"

#include <chrono>
#include <ctime>
#include <string>

#include "collect/files/durable_files.hpp"
#include "collect/files/portable_folder.hpp"
#include "collect/files/user_folders.hpp"
#include "collect/base/text.hpp"
#include "collect/base/utf8_path.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

// "2026-12-15T14:21:31Z": UTC, so that lines keep their order across daylight saving time.
std::string utc_now() {
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm parts{};
#ifdef _WIN32
  gmtime_s(&parts, &seconds);
#else
  gmtime_r(&seconds, &parts);
#endif
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace

fs::path default_log_path() {
  // In portable mode the log stays beside the program, with its settings.
  if (const fs::path portable = portable_folder_of(running_program_folder()); !portable.empty()) {
    return portable_log_path(portable);
  }
  return user_state_folder() / path_from_utf8("tagharvest.log");
}

run_log::run_log(fs::path path, std::uintmax_t max_bytes) : path_(std::move(path)), max_bytes_(max_bytes) {
  std::error_code ignored;
  // The log is the user's own: a folder made for it, and the file, are private on POSIX systems
  // (%LOCALAPPDATA% is the user's own on Windows).
  if (fs::create_directories(path_.parent_path(), ignored)) {
    fs::permissions(path_.parent_path(), fs::perms::owner_all, ignored);
  }
  rotate_if_full();
  open();
}

void run_log::open() {
  file_.open(path_, std::ios::binary | std::ios::app);
  std::error_code ignored;
  if (file_.is_open()) fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write, ignored);
}

// Moves a full log aside. Another program may have done so already: the file at the path is then
// small, and the lines go on in it.
void run_log::rotate_if_full() {
  std::error_code ignored;
  if (fs::file_size(path_, ignored) > max_bytes_ && !ignored) {
    fs::path older = path_;
    older += ".1";
    replace_file(path_, older);
  }
}

void run_log::write(std::string_view line) {
  std::lock_guard lock(mutex_);
  if (!file_.is_open()) return;
  // A long session (the window open for days) keeps the log small too: a file that has passed
  // its bound moves aside before the next line.
  if (const auto at = file_.tellp(); at > 0 && static_cast<std::uintmax_t>(at) > max_bytes_) {
    file_.close();
    rotate_if_full();
    open();
    if (!file_.is_open()) return;
  }
  file_ << utc_now() << ' ' << one_line(line) << '\n';  // one event, one line
  file_.flush();
}

}  // namespace tagharvest
