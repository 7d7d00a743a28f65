// The folder lock on Windows: LockFileEx on the lock file's first byte, released by the system
// when the handle closes, which it does when the process ends however it ends.
#include "collect/files/folder_lock.hpp"

#include <windows.h>

#include "collect/base/run_error.hpp"
#include "collect/files/output_folders.hpp"

namespace tagharvest {

folder_lock::folder_lock(const std::filesystem::path& folder) {
  const auto file = folder / std::string(lock_file_name);
  const DWORD found = GetFileAttributesW(file.c_str());
  if (found != INVALID_FILE_ATTRIBUTES && (found & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw run_error(error_kind::file_system, lock_not_a_file_message(file), file);
  }
  // The link itself is opened, never its target; a link is then refused below.
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    file_step_failed("open", file, {static_cast<int>(GetLastError()), std::system_category()});
  }
  FILE_ATTRIBUTE_TAG_INFO kind = {};
  if (GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &kind, sizeof kind) &&
      ((kind.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
       (kind.ReparseTag == IO_REPARSE_TAG_SYMLINK || kind.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT))) {
    CloseHandle(handle);
    throw run_error(error_kind::file_system, lock_not_a_file_message(file), file);
  }
  OVERLAPPED at_start = {};
  if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at_start)) {
    const DWORD error = GetLastError();
    CloseHandle(handle);
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
      throw run_error(error_kind::file_system, folder_in_use_message(folder), folder);
    }
    file_step_failed("lock", file, {static_cast<int>(error), std::system_category()});
  }
  handle_ = handle;
}

folder_lock::~folder_lock() { CloseHandle(static_cast<HANDLE>(handle_)); }

}  // namespace tagharvest
