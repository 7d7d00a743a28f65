// The folder lock on Windows: LockFileEx on the lock file's first byte, released by the system
// when the handle closes, which it does when the process ends however it ends.
#include "collect/files/folder_lock.hpp"

#include <windows.h>

#include "collect/base/run_error.hpp"
#include "collect/files/output_folders.hpp"

namespace tagharvest {

folder_lock::folder_lock(const std::filesystem::path& folder, lock_use use) {
  const auto file = folder / std::string(lock_file_name);
  const DWORD found = GetFileAttributesW(file.c_str());
  if (found != INVALID_FILE_ATTRIBUTES && (found & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw run_error(error_kind::file_system, lock_not_a_file_message(file), file);
  }
  // The link itself is opened, never its target; a link is then refused below.
  // A check reads the lock file where there is one and never makes it.
  const bool check = use == lock_use::check;
  HANDLE handle = CreateFileW(file.c_str(), check ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              check ? OPEN_EXISTING : OPEN_ALWAYS,
                              FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (check && (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_ACCESS_DENIED)) {
      return;
    }
    file_step_failed("open", file, {static_cast<int>(error), std::system_category()});
  }
  FILE_ATTRIBUTE_TAG_INFO kind = {};
  if (GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &kind, sizeof kind) &&
      ((kind.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
       (kind.ReparseTag == IO_REPARSE_TAG_SYMLINK || kind.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT))) {
    CloseHandle(handle);
    throw run_error(error_kind::file_system, lock_not_a_file_message(file), file);
  }
  OVERLAPPED at_start = {};
  const DWORD shared_or_alone = check ? 0 : LOCKFILE_EXCLUSIVE_LOCK;  // 0: shared with other checks
  if (!LockFileEx(handle, shared_or_alone | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at_start)) {
    const DWORD error = GetLastError();
    CloseHandle(handle);
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
      throw run_error(error_kind::file_system, folder_in_use_message(folder), folder);
    }
    file_step_failed("lock", file, {static_cast<int>(error), std::system_category()});
  }
  handle_ = handle;
  held_ = true;
}

folder_lock::~folder_lock() {
  if (held_) CloseHandle(static_cast<HANDLE>(handle_));
}

}  // namespace tagharvest
