// The finishing thread: flush, rename, time stamp.
#include "collect/files/file_finisher.hpp"

#include <utility>

#include "collect/files/output_folders.hpp"
#include "collect/files/durable_files.hpp"

namespace tagharvest {

namespace fs = std::filesystem;

file_finisher::file_finisher() : thread_([this] { work(); }) {}

file_finisher::~file_finisher() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void file_finisher::add(fs::path partial, fs::path target, std::optional<std::int64_t> taken_at, std::uint64_t key) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(partial), std::move(target), taken_at, key});
  }
  changed_.notify_all();
}

std::vector<std::uint64_t> file_finisher::take_finished() {
  std::lock_guard lock(mutex_);
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  return std::exchange(finished_, {});
}

std::vector<std::uint64_t> file_finisher::finish_all() {
  {
    std::unique_lock lock(mutex_);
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
      if (!failure_) failure_ = failure;
    } else {
      finished_.push_back(file.key);
    }
    changed_.notify_all();
  }
}

// Antivirus, a sync client or the search indexer may hold a file for a moment right after it is
// written: the flush and the rename are tried again for a short while before they fail.
void file_finisher::finish(const job& file) {
  std::error_code ignored;
  // The post's time goes on before the final name, so that a file under its final name always
  // bears it: a later run knows by it a file that a run killed before it recorded the file.
  // The time stamp is a courtesy otherwise: a file system without it is fine.
  if (file.taken_at) set_modification_time(file.partial, *file.taken_at);
  if (const auto error = flush_to_disk_patiently(file.partial)) {
    fs::remove(file.partial, ignored);
    file_step_failed("write", file.partial, error);
  }
  if (const auto error = replace_file_patiently(file.partial, file.target)) {
    fs::remove(file.partial, ignored);
    file_step_failed("save", file.target, error);
  }
}

}  // namespace tagharvest
