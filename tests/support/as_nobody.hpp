// A call made as the unprivileged user "nobody", for whom permissions count (the tests run as
// root, who may read and write anything). POSIX only.
#pragma once

#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include "collect/base/run_error.hpp"
#include "support/run_error_of.hpp"

namespace tagharvest::testing {

/// Runs `call()` in a child process as user and group 65534 with no other groups (as
/// setpriv --reuid=65534 --regid=65534 --clear-groups runs a program). Returns the message of
/// the run_error it raised, after "file_system: " or "other: " for its kind; "" when it raised
/// none; "could not drop root" when the child could not become nobody.
template <typename Call>
std::string run_error_as_nobody(Call call) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    std::string message;
    if (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0) {
      message = "could not drop root";
    } else if (const auto failure = run_error_of(call)) {
      message = (failure->kind() == error_kind::file_system ? "file_system: " : "other: ") + std::string(failure->what());
    }
    [[maybe_unused]] const auto written = write(pipe_ends[1], message.data(), message.size());
    _exit(0);
  }
  close(pipe_ends[1]);
  std::string message;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<std::size_t>(got));
  close(pipe_ends[0]);
  waitpid(child, nullptr, 0);
  return message;
}

}  // namespace tagharvest::testing
