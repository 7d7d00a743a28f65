// What a run reports while it works, how it waits, where its diagnostics go, and how a front end
// stops it: one context that the front end fills and the run's parts share by reference.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

namespace tagharvest {

/// One step of a run, as it happens.
struct progress_event {
  enum class type {
    looked_up,      ///< the service knows the hashtag; `text` is the hashtag
    post_started,   ///< post `post_number` (from 1) of at most `total` is taken from the listing
    post_saved,     ///< `saved_posts` posts have all their files saved, this one the last of them
    saving,         ///< `text` says which files are being fetched ("3 files: a.jpg …")
    sheet_written,  ///< `text` is the sheet's path
    waiting,        ///< a wait of `wait` begins; `text` says why
    notice,         ///< `text` is a line the person should read: where the listing began, why it ended
  };
  type what = type::looked_up;
  std::string text{};
  std::int64_t post_number = 0;  ///< post_started: the post's number in the run, from 1
  std::int64_t saved_posts = 0;  ///< post_saved: how many posts have all their files saved
  std::int64_t total = 0;        ///< the limit; INT64_MAX when it means "every post"
  std::chrono::milliseconds wait{0};
};

using progress_function = std::function<void(const progress_event&)>;

/// The line a console shows for `event` ("found #sunset", "post 2 of 5: Cx9", "... : waiting
/// 60 s"), or an empty text for the events it does not show (and waits under a second).
std::string progress_line(const progress_event& event);

/// Sleeps for `duration` unless `stop` is requested first; returns false when it was stopped.
using sleep_function = std::function<bool(std::chrono::milliseconds duration, std::stop_token stop)>;

/// The time now; tests put a fixed clock in its place.
using clock_function = std::function<std::chrono::system_clock::time_point()>;

/// Takes one line of diagnostics for the developer (no line break at its end).
using log_function = std::function<void(std::string_view line)>;

class run_error;

/// Asked on the run's thread when the sheet cannot be written at the end of a run, with the
/// failure; returns true to try again (the person has closed the sheet in another program).
using sheet_retry_function = std::function<bool(const run_error& failure)>;

/// The real sleep: returns after `duration`, or within 50 ms of a stop request.
bool sleep_interruptibly(std::chrono::milliseconds duration, std::stop_token stop);

/// Thrown inside a run when a stop request ends it; the run itself catches it.
struct run_stopped {};

/// The front end's side of a run. Every member may stay empty: no progress is reported, the
/// real sleep and clock are used, the run cannot be stopped and diagnostics are dropped. The
/// core never writes to the standard streams itself.
///
///     run_context context;
///     context.progress = [&](const progress_event& event) { show(event); };
///     context.log = [&](std::string_view line) { std::cerr << line << '\n'; };
///     context.stop = worker.get_stop_token();
struct run_context {
  progress_function progress;
  sleep_function sleep;  ///< empty means sleep_interruptibly
  clock_function clock;  ///< empty means the system clock
  std::stop_token stop;
  log_function log;      ///< diagnostics worth a console's line: why a request failed
  log_function details;  ///< for the log file alone: each request's outcome, versions, paths
  sheet_retry_function retry_sheet;  ///< empty: a sheet that cannot be written fails the run

  void send_progress(const progress_event& event) const {
    if (progress) progress(event);
  }
  /// A line for the console and the log (`log`).
  void log_line(std::string_view line) const {
    if (log) log(line);
  }
  /// A line for the log alone (`details`).
  void log_detail(std::string_view line) const {
    if (details) details(line);
  }
  std::chrono::system_clock::time_point now() const {
    return clock ? clock() : std::chrono::system_clock::now();
  }
  bool stop_requested() const { return stop.stop_requested(); }

  /// Reports a wait of `duration` for the reason `why`, then sleeps; throws run_stopped when a
  /// stop request ends the sleep.
  void wait_or_stop(std::chrono::milliseconds duration, const std::string& why) const;
};

}  // namespace tagharvest
