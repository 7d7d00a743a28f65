// One run per hashtag folder at a time: a lock that the operating system holds for the process,
// so that it goes with the process however that ends (a crash or kill -9 included).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tagharvest {

/// The file in a hashtag folder that a run locks; it stays in the folder between runs.
inline constexpr std::string_view lock_file_name = ".tagharvest.lock";

/// What a lock is taken for: a run changes the folder and holds it alone; a check only reads it,
/// so it shares the folder with other checks and writes nothing, not even the lock file.
enum class lock_use { run, check };

/// Holds the lock of one folder for as long as the object lives.
///
///     folder_lock lock(folder);  // throws when another run uses the folder
class folder_lock {
 public:
  /// Locks `folder`, which exists. Throws run_error (file system) saying that another run is
  /// using the folder when one holds its lock, that the lock file is a link or not a plain
  /// file (it is never followed), or why the lock file could not be opened.
  ///
  /// For a check the lock file is opened read-only and never created: where there is none, or
  /// it cannot be read (a share or disk that someone else wrote), no run can be using the
  /// folder through it, and the check goes on without a lock.
  explicit folder_lock(const std::filesystem::path& folder, lock_use use = lock_use::run);
  ~folder_lock();
  folder_lock(const folder_lock&) = delete;
  folder_lock& operator=(const folder_lock&) = delete;

 private:
  void* handle_ = nullptr;  ///< the open lock file: a Windows handle, or a descriptor elsewhere
  bool held_ = false;       ///< false for a check that found no lock file it could read
};

/// What a run says when the lock file `file` is a link, a folder or anything but a plain file.
std::string lock_not_a_file_message(const std::filesystem::path& file);

/// "Another Tagharvest run is using <folder> now. …": what a run says when the folder is locked.
std::string folder_in_use_message(const std::filesystem::path& folder);

}  // namespace tagharvest
