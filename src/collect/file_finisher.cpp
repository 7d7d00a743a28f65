// The finishing thread: flush, rename, time stamp.
#include "collect/file_finisher.hpp"

#include <chrono>
#include <utility>

#include "collect/platform.hpp"
#include "collect/run_error.hpp"
#include "collect/utf8_path.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

void set_modification_time(const fs::path& file, std::optional<std::int64_t> taken_at) {
  if (!taken_at) return;
  const std::chrono::sys_seconds taken{std::chrono::seconds(*taken_at)};
  std::error_code ignored;  // the time stamp is a courtesy; a file system without it is fine
  fs::last_write_time(file, std::chrono::file_clock::from_sys(taken), ignored);
}

}  // namespace

file_finisher::file_finisher() : thread_([this] { work(); }) {}

// Files still queued are finished before the destructor returns, since work() leaves only when
// closing_ is set and the queue is empty.
file_finisher::~file_finisher() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void file_finisher::add(fs::path part, fs::path target, std::optional<std::int64_t> taken_at, std::string name) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(part), std::move(target), taken_at, std::move(name)});
  }
  changed_.notify_all();
}

// Throws a kept failure before handing out names and clears it, so that it is told once; names
// finished by then stay for the next call.
std::vector<std::string> file_finisher::take_finished() {
  std::lock_guard lock(mutex_);
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  return std::exchange(finished_, {});
}

std::vector<std::string> file_finisher::finish_all() {
  {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the last file may have left it and still be in work, which
    // busy_ tells.
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
  }
  return take_finished();
}

void file_finisher::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
    if (queue_.empty()) return;  // closing, and nothing left to finish
    const job file = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    // finish() waits for the disk, so it runs unlocked and add() can queue more files meanwhile.
    lock.unlock();
    std::exception_ptr failure;
    try {
      finish(file);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    busy_ = false;
    if (failure) {
      // Only the first failure not yet taken is kept; the thread goes on with the files behind it.
      if (!failure_) failure_ = failure;
    } else {
      finished_.push_back(file.name);
    }
    changed_.notify_all();
  }
}

void file_finisher::finish(const job& file) {
  std::error_code error;
  // The flush comes before the rename, so that the target name is not given to bytes that have not
  // been flushed.
  if (!flush_to_disk(file.part)) {
    fs::remove(file.part, error);
    throw run_error(error_kind::file_system, "Could not write " + utf8_from_path(file.part) + "; check the free disk space.");
  }
  fs::rename(file.part, file.target, error);
  if (error) {
    // The message is taken now because the remove() below overwrites `error`.
    const std::string why = error.message();
    fs::remove(file.part, error);
    throw run_error(error_kind::file_system, "Could not save " + utf8_from_path(file.target) + ": " + why + ".");
  }
  set_modification_time(file.target, file.taken_at);
}

}  // namespace tagharvest
