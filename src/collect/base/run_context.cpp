// The real sleep, and the run's wait that a stop request ends.
#include "collect/base/run_context.hpp"

#include <condition_variable>
#include <limits>
#include <mutex>

namespace tagharvest {

bool sleep_interruptibly(std::chrono::milliseconds duration, std::stop_token stop) {
  std::mutex mutex;
  std::condition_variable_any woken;
  std::unique_lock lock(mutex);
  woken.wait_for(lock, stop, duration, [] { return false; });
  return !stop.stop_requested();
}

std::string progress_line(const progress_event& event) {
  using type = progress_event::type;
  switch (event.what) {
    case type::looked_up:
      return "found #" + event.text;
    case type::post_started: {
      std::string line = "post " + std::to_string(event.index);
      if (event.total != std::numeric_limits<std::int64_t>::max()) line += " of " + std::to_string(event.total);
      return line + ": " + event.text;
    }
    case type::waiting:
      if (event.wait < std::chrono::seconds(1)) return {};
      return event.text + ": waiting " + std::to_string(std::chrono::round<std::chrono::seconds>(event.wait).count()) + " s";
    case type::notice:
      return event.text;
    case type::post_saved:
    case type::saving:
    case type::sheet_written:
      break;
  }
  return {};
}

void run_context::wait_or_stop(std::chrono::milliseconds duration, const std::string& why) const {
  report({progress_event::type::waiting, why, 0, 0, duration});
  const bool slept = sleep ? sleep(duration, stop) : sleep_interruptibly(duration, stop);
  if (!slept) throw run_stopped{};
}

}  // namespace tagharvest
