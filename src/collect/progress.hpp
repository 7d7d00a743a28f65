// What a run reports while it works, how it waits, and how a front end stops it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

namespace tagharvest {

/// One step of a run, as it happens.
struct progress_event {
  enum class type {
    looked_up,      ///< the service knows the hashtag; `text` is the hashtag
    post_started,   ///< post `index` (from 1) of at most `total` is taken from the listing
    post_saved,     ///< `index` posts have all their files saved, this one the last of them
    saving,         ///< `text` says which files are being fetched ("3 files: a.jpg …")
    file_saved,     ///< `text` is the saved file's name
    sheet_written,  ///< `text` is the sheet's path
    waiting,        ///< a wait of `wait` begins; `text` says why
  };
  type what = type::looked_up;
  std::string text;
  std::int64_t index = 0;
  std::int64_t total = 0;  ///< the limit; INT64_MAX when it means "every post"
  std::chrono::milliseconds wait{0};
};

using progress_function = std::function<void(const progress_event&)>;

/// Waits for `duration` unless `stop` is requested first; returns false when stopped.
using wait_function = std::function<bool(std::chrono::milliseconds duration, std::stop_token stop)>;

/// The time now; tests put a fixed clock in its place.
using clock_function = std::function<std::chrono::system_clock::time_point()>;

/// The real wait: sleeps, and wakes at once on a stop request.
bool wait_interruptibly(std::chrono::milliseconds duration, std::stop_token stop);

/// Thrown inside a run when a stop request ends it; the run itself catches it.
struct run_stopped {};

}  // namespace tagharvest
