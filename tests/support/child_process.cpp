// Child programs of the tests: fork, exec, signals and the exit status.
#include "support/child_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_files.hpp"

namespace tagharvest::testing {

namespace fs = std::filesystem;

// Forks a child whose stdout and stderr go to two files named by process id and a counter, so
// children running at once don't share them. wait() reaps the child and keeps its status; the
// destructor kills one not yet reaped, then deletes the files.
child_process::child_process(const std::vector<std::string>& argv) {
  const int number = counter_++;
  out_ = fs::current_path() / ("child-" + std::to_string(getpid()) + "-" + std::to_string(number) + ".out");
  err_ = fs::current_path() / ("child-" + std::to_string(getpid()) + "-" + std::to_string(number) + ".err");
  pid_ = fork();
  if (pid_ == 0) {
    const int out = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    // Reached only when execv fails; _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
}

child_process::~child_process() {
  // After a failed fork pid_ is -1, and kill(-1) would signal every process it may.
  if (pid_ > 0 && !finished_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ignored;
  fs::remove(out_, ignored);
  fs::remove(err_, ignored);
}

int child_process::wait() {
  // A child can be reaped only once, so later calls return the stored status.
  if (!finished_) {
    int status = 0;
    waitpid(pid_, &status, 0);
    finished_ = true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return status_;
}

void child_process::signal(int signal_number) { kill(pid_, signal_number); }

std::string child_process::out() const { return file_bytes(out_).value_or(""); }
std::string child_process::err() const { return file_bytes(err_).value_or(""); }

}  // namespace tagharvest::testing
