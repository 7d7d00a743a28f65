// File operations that must survive a power cut or another program holding the file, with one
// implementation per system (durable_files_posix.cpp, durable_files_windows.cpp).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tagharvest {

/// Waits until the written content of `file` is on the disk, so that a rename after it cannot
/// leave a file under its final name whose content a power cut has lost. Returns the failure.
std::error_code flush_to_disk(const std::filesystem::path& file);

/// Moves `from` to `to`, replacing a file there, in one step. Returns the failure.
std::error_code replace_file(const std::filesystem::path& from, const std::filesystem::path& to);

/// Whether `file`, when it exists, can be replaced now: on Windows, that no other program holds
/// it open without sharing it (as Excel holds a workbook). Elsewhere nothing holds files so.
std::error_code check_replaceable(const std::filesystem::path& file);

/// Creates and removes a small file in `folder`, to learn whether the folder takes new files.
std::error_code check_takes_files(const std::filesystem::path& folder);

/// Sets the modification time of `file` to `seconds` since 1970 in UTC, without a detour
/// through local time (which is an hour off across daylight saving time on Windows).
std::error_code set_modification_time(const std::filesystem::path& file, std::int64_t seconds);

/// Whether `path` is a link: a symbolic link, or on Windows a symbolic link or a junction. A
/// cloud placeholder (OneDrive's files on demand) is a reparse point too, but not a link. A
/// missing path is none.
bool is_link(const std::filesystem::path& path);

/// What one look at a name in a folder found.
struct plain_file_status {
  bool present = false;               ///< a plain file: no link (is_link), no folder, not missing
  std::optional<std::uint64_t> size;  ///< when present, unless it could not be read
};

/// A folder whose files are looked at one name after another, each in one look-up where the
/// system allows (through the folder opened once, on POSIX): whether it is a link, whether a
/// plain file and its size, which asked for one after another cost three.
///
///     const folder_files folder(hashtag_folder);
///     if (folder.look_at("alice_Cx9.jpg").present) ...
class folder_files {
 public:
  explicit folder_files(std::filesystem::path folder);
  ~folder_files();
  folder_files(const folder_files&) = delete;
  folder_files& operator=(const folder_files&) = delete;

  /// What the folder holds under `name`, one plain file name (is_plain_file_name).
  plain_file_status look_at(std::string_view name) const;

 private:
  std::filesystem::path folder_;
  int descriptor_ = -1;  ///< the folder opened, on POSIX; -1 when it could not be, or elsewhere
};

/// What a failed file-system call means for the person, whatever system said it.
enum class file_failure { permission_denied, path_too_long, disk_full, in_use, other };

/// The class of `error`, a failure of a file-system call on `path`.
file_failure classify_file_failure(const std::error_code& error, const std::filesystem::path& path);

/// Whether `error` may pass within a moment: a file held briefly by antivirus, a sync client or
/// the search indexer (on Windows a sharing or lock violation, or a denial of access).
bool may_pass_soon(const std::error_code& error);

/// A name for a probe file that no other file of the folder has.
std::string probe_file_name();
/// Whether `name` has the form of probe_file_name().
bool is_probe_file_name(std::string_view name);

/// The classes that every system reports alike through the standard error conditions.
file_failure classify_portable_failure(const std::error_code& error);

}  // namespace tagharvest
