// Gives downloaded files their final names on a thread of their own, so that waiting for the
// disk overlaps the next transfer.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tagharvest {

/// Sets each complete partial file's modification time, flushes it to the disk and renames it to
/// its final name, one file after another in the order given. A file reaches its final name
/// only once its content and time are on the disk; a failed file's partial file is removed.
///
///     file_finisher finisher;
///     finisher.add(partial, target, taken_at, 7);              // 7: the caller's key of the file
///     for (auto key : finisher.finish_all()) report_saved(key);  // throws the first failure
class file_finisher {
 public:
  file_finisher();
  /// Finishes every file still queued; failures are dropped then.
  ~file_finisher();
  file_finisher(const file_finisher&) = delete;
  file_finisher& operator=(const file_finisher&) = delete;

  /// Queues a complete download in the partial file `partial`, to be named `target`, known to
  /// the caller by `key`. `taken_at` is the post's time in seconds since 1970, if known.
  void add(std::filesystem::path partial, std::filesystem::path target, std::optional<std::int64_t> taken_at,
           std::uint64_t key);

  /// The keys of the files finished since the last call. Throws the first failure, once, as
  /// run_error (file system).
  std::vector<std::uint64_t> take_finished();

  /// Waits until every queued file is finished, then as take_finished().
  std::vector<std::uint64_t> finish_all();

 private:
  struct job {
    std::filesystem::path partial;
    std::filesystem::path target;
    std::optional<std::int64_t> taken_at;
    std::uint64_t key = 0;
  };
  void work();
  void finish(const job& file);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<job> queue_;
  bool busy_ = false;
  bool closing_ = false;
  std::vector<std::uint64_t> finished_;
  std::exception_ptr failure_;
  std::thread thread_;
};

}  // namespace tagharvest
