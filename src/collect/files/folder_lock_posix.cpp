// The folder lock on POSIX systems: flock() on the lock file, held by the open file description
// and released by the system when the process ends.
#include "collect/files/folder_lock.hpp"

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "collect/base/run_error.hpp"
#include "collect/files/output_folders.hpp"

namespace tagharvest {

folder_lock::folder_lock(const std::filesystem::path& folder, lock_use use) {
  const auto file = folder / std::string(lock_file_name);
  // No link is followed, and a fifo or a device put in its place neither blocks nor is locked.
  const int flags = use == lock_use::check ? O_RDONLY : O_RDWR | O_CREAT;
  const int descriptor = ::open(file.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (descriptor < 0) {
    const int error = errno;
    if (error == ELOOP || error == EISDIR) throw run_error(error_kind::file_system, lock_not_a_file_message(file), file);
    if (use == lock_use::check && (error == ENOENT || error == EACCES || error == EPERM)) return;
    file_step_failed("open", file, {error, std::generic_category()});
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    throw run_error(error_kind::file_system, lock_not_a_file_message(file), file);
  }
  if (::flock(descriptor, (use == lock_use::check ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK) throw run_error(error_kind::file_system, folder_in_use_message(folder), folder);
    file_step_failed("lock", file, {error, std::generic_category()});
  }
  handle_ = reinterpret_cast<void*>(static_cast<std::intptr_t>(descriptor));
  held_ = true;
}

folder_lock::~folder_lock() {
  if (held_) ::close(static_cast<int>(reinterpret_cast<std::intptr_t>(handle_)));
}

}  // namespace tagharvest
