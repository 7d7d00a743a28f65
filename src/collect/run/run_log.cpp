// The log file: its place, its rotation, and its lines with their times.
#include "collect/run/run_log.hpp"

#include <chrono>
#include <ctime>
#include <string>

#include "collect/files/durable_files.hpp"
#include "collect/files/user_folders.hpp"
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

fs::path default_log_path() { return user_state_folder() / path_from_utf8("tagharvest.log"); }

run_log::run_log(fs::path path, std::uintmax_t max_bytes) : path_(std::move(path)) {
  std::error_code ignored;
  fs::create_directories(path_.parent_path(), ignored);
  if (fs::file_size(path_, ignored) > max_bytes && !ignored) {
    fs::path older = path_;
    older += ".1";
    replace_file(path_, older);
  }
  file_.open(path_, std::ios::binary | std::ios::app);
}

void run_log::write(std::string_view line) {
  std::lock_guard lock(mutex_);
  if (!file_.is_open()) return;
  file_ << utc_now() << ' ' << line << '\n';
  file_.flush();
}

}  // namespace tagharvest
