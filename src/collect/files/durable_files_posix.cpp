// Durable file operations on POSIX systems.
#include "collect/files/durable_files.hpp"

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

// Reads errno, so it has to be called right after the failing call, before another call can
// overwrite it.
std::error_code last_error() { return {errno, std::generic_category()}; }

}  // namespace

std::error_code flush_to_disk(const fs::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return last_error();
  std::error_code error;
  // The error is taken before close, which may set errno itself.
  if (::fsync(descriptor) != 0) error = last_error();
  ::close(descriptor);
  return error;
}

std::error_code replace_file(const fs::path& from, const fs::path& to) {
  // rename swaps the name in one step, but only within one file system; across two it fails and
  // `from` stays.
  if (::rename(from.c_str(), to.c_str()) != 0) return last_error();
  return {};
}

std::error_code check_replaceable(const fs::path&) { return {}; }

std::error_code check_takes_files(const fs::path& folder) {
  const fs::path probe = folder / probe_file_name();
  // O_EXCL makes the open fail if the name is already taken, so the unlink below removes only a
  // file created here.
  const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor < 0) return last_error();
  ::close(descriptor);
  ::unlink(probe.c_str());
  return {};
}

std::error_code set_modification_time(const fs::path& file, std::int64_t seconds) {
  // The first entry is the access time, left as it is by UTIME_OMIT; the second is the
  // modification time, in whole seconds.
  const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), 0}};
  if (::utimensat(AT_FDCWD, file.c_str(), times, 0) != 0) return last_error();
  return {};
}

// folder_ is declared before descriptor_ and so is set first, which the open here relies on. A
// failed open leaves -1, and look_at then goes by the full path.
folder_files::folder_files(fs::path folder)
    : folder_(std::move(folder)), descriptor_(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

folder_files::~folder_files() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

plain_file_status folder_files::look_at(std::string_view name) const {
  char terminated[NAME_MAX + 1];
  // A name of NAME_MAX bytes still leaves room for the terminator; a longer or empty one counts as
  // not present.
  if (name.empty() || name.size() > NAME_MAX) return {};
  std::memcpy(terminated, name.data(), name.size());
  terminated[name.size()] = '\0';
  // Not following a link: its own status says whether it is one, what it is and its size.
  struct stat status {};
  const bool found = descriptor_ >= 0 ? ::fstatat(descriptor_, terminated, &status, AT_SYMLINK_NOFOLLOW) == 0
                                      : ::lstat((folder_ / terminated).c_str(), &status) == 0;
  // A link fails S_ISREG as a folder does, so both come back like a missing name.
  if (!found || !S_ISREG(status.st_mode)) return {};
  return {true, static_cast<std::uint64_t>(status.st_size)};
}

bool is_link(const fs::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

file_failure classify_file_failure(const std::error_code& error, const fs::path&) {
  return classify_portable_failure(error);
}

bool may_pass_soon(const std::error_code& error) {
  return error == std::errc::device_or_resource_busy || error == std::errc::text_file_busy;
}

}  // namespace tagharvest
