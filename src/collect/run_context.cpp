// The real sleep, and the run's wait that a stop request ends.
#include "collect/run_context.hpp"

#include <condition_variable>
#include <mutex>

namespace tagharvest {

bool sleep_interruptibly(std::chrono::milliseconds duration, std::stop_token stop) {
  std::mutex mutex;
  std::condition_variable_any woken;
  std::unique_lock lock(mutex);
  woken.wait_for(lock, stop, duration, [] { return false; });
  return !stop.stop_requested();
}

void run_context::wait_or_stop(std::chrono::milliseconds duration, const std::string& why) const {
  report({progress_event::type::waiting, why, 0, 0, duration});
  const bool slept = sleep ? sleep(duration, stop) : sleep_interruptibly(duration, stop);
  if (!slept) throw run_stopped{};
}

}  // namespace tagharvest
