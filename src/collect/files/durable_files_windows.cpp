// Durable file operations on Windows, where other programs (Excel, antivirus, sync clients) may
// hold a file without sharing it.
#include "collect/files/durable_files.hpp"

#include "collect/base/utf8_path.hpp"

#include <memory>

#include <windows.h>

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

std::error_code last_error() { return {static_cast<int>(GetLastError()), std::system_category()}; }

// A handle opened on `file`, closed when it goes.
struct handle_closer {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using file_handle = std::unique_ptr<void, handle_closer>;

file_handle open_file(const fs::path& file, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
  HANDLE handle = CreateFileW(file.c_str(), access, share, nullptr, disposition, flags, nullptr);
  return file_handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

std::error_code flush_to_disk(const fs::path& file) {
  const file_handle handle = open_file(file, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL);
  if (!handle) return last_error();
  if (!FlushFileBuffers(handle.get())) return last_error();
  return {};
}

std::error_code replace_file(const fs::path& from, const fs::path& to) {
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return last_error();
  return {};
}

std::error_code check_replaceable(const fs::path& file) {
  // Asking for the right to delete is what a program that holds the file without sharing refuses.
  if (open_file(file, DELETE | GENERIC_WRITE, share_all, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL)) return {};
  const auto error = last_error();
  if (error.value() == ERROR_FILE_NOT_FOUND || error.value() == ERROR_PATH_NOT_FOUND) return {};  // nothing to replace
  return error;
}

std::error_code check_takes_files(const fs::path& folder) {
  const fs::path probe = folder / probe_file_name();
  if (!open_file(probe, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE)) {
    return last_error();
  }
  return {};
}

std::error_code set_modification_time(const fs::path& file, std::int64_t seconds) {
  // FILETIME counts 100-nanosecond steps from 1601 in UTC.
  constexpr std::int64_t seconds_from_1601_to_1970 = 11644473600;
  ULARGE_INTEGER steps;
  steps.QuadPart = static_cast<ULONGLONG>((seconds + seconds_from_1601_to_1970) * 10000000);
  FILETIME time;
  time.dwLowDateTime = steps.LowPart;
  time.dwHighDateTime = steps.HighPart;
  const file_handle handle = open_file(file, FILE_WRITE_ATTRIBUTES, share_all, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  if (!handle) return last_error();
  if (!SetFileTime(handle.get(), nullptr, nullptr, &time)) return last_error();
  return {};
}

folder_files::folder_files(fs::path folder) : folder_(std::move(folder)) {}

folder_files::~folder_files() = default;

// Each name looked at alone: a junction is no link to the standard library's status, so
// is_link asks first.
plain_file_status folder_files::look_at(std::string_view name) const {
  const fs::path path = folder_ / path_from_utf8(name);
  std::error_code error;
  if (is_link(path) || !fs::is_regular_file(path, error)) return {};
  plain_file_status status{true, {}};
  const auto size = fs::file_size(path, error);
  if (!error) status.size = size;
  return status;
}

bool is_link(const fs::path& path) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  // The reparse tag says what kind of reparse point it is; only these two lead elsewhere.
  return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
         (found.dwReserved0 == IO_REPARSE_TAG_SYMLINK || found.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
}

file_failure classify_file_failure(const std::error_code& error, const fs::path& path) {
  if (error.category() == std::system_category()) {
    switch (error.value()) {
      case ERROR_ACCESS_DENIED:
      case ERROR_WRITE_PROTECT:
        return file_failure::permission_denied;
      case ERROR_SHARING_VIOLATION:
      case ERROR_LOCK_VIOLATION:
      case ERROR_USER_MAPPED_FILE:
        return file_failure::in_use;
      case ERROR_FILENAME_EXCED_RANGE:
        return file_failure::path_too_long;
      case ERROR_DISK_FULL:
      case ERROR_HANDLE_DISK_FULL:
        return file_failure::disk_full;
      default:
        break;
    }
  }
  // Without long paths Windows answers "not found" for a path past MAX_PATH.
  std::error_code ignored;
  const bool long_path = fs::absolute(path, ignored).native().size() >= MAX_PATH;
  if (long_path && (error == std::errc::no_such_file_or_directory || error.value() == ERROR_PATH_NOT_FOUND)) {
    return file_failure::path_too_long;
  }
  return classify_portable_failure(error);
}

bool may_pass_soon(const std::error_code& error) {
  if (error.category() == std::system_category()) {
    return error.value() == ERROR_SHARING_VIOLATION || error.value() == ERROR_LOCK_VIOLATION ||
           error.value() == ERROR_ACCESS_DENIED;
  }
  // The C runtime reports a sharing violation as a denial of access.
  if (error == std::errc::permission_denied) return true;
  return error == std::errc::device_or_resource_busy || error == std::errc::text_file_busy;
}

}  // namespace tagharvest
