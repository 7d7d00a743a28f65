// A program started by a test in the working directory, its output kept in files (POSIX).
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace tagharvest::testing {

/// Starts `argv[0]` with the arguments after it; stdout and stderr go to files beside the
/// working directory's other files. A child still running when the object goes is killed.
class child_process {
 public:
  explicit child_process(const std::vector<std::string>& argv);
  ~child_process();
  child_process(const child_process&) = delete;
  child_process& operator=(const child_process&) = delete;

  /// Waits for the end; the exit status, or -1 when a signal ended it.
  int wait();
  /// Sends `signal_number` (SIGINT, SIGTERM, SIGKILL).
  void signal(int signal_number);
  std::string out() const;
  std::string err() const;

 private:
  static inline int counter_ = 0;
  pid_t pid_ = -1;
  bool finished_ = false;
  int status_ = -1;
  std::filesystem::path out_, err_;
};

/// Waits up to `limit` for `condition`; returns whether it came true.
template <typename Condition>
bool eventually(Condition condition, std::chrono::seconds limit = std::chrono::seconds(30)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

}  // namespace tagharvest::testing
