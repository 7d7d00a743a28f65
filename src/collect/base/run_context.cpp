// The real sleep, and the run's wait that a stop request ends.
#include "collect/base/run_context.hpp"

#include <algorithm>
#include <limits>
#include <thread>

#include "collect/base/translation.hpp"

namespace tagharvest {

bool sleep_interruptibly(std::chrono::milliseconds duration, std::stop_token stop) {
  // The wait looks for a stop request every 50 ms rather than being woken by one. A wake-up
  // needs a std::stop_callback (condition_variable_any's waits with a stop_token register one),
  // and the Windows build's standard library (MinGW-w64's GCC 12) can lose the wake-up that its
  // destructor waits for when a stop request runs the callback at that moment: the thread then
  // waits forever, and so does whoever joins it. tests/windows/stop-waits-test keeps
  // such waits out.
  using clock = std::chrono::steady_clock;
  constexpr std::chrono::milliseconds look_every{50};
  const clock::time_point end = clock::now() + duration;
  while (!stop.stop_requested()) {
    const clock::duration left = end - clock::now();
    if (left <= clock::duration::zero()) return true;
    std::this_thread::sleep_for(std::min<clock::duration>(left, look_every));
  }
  return false;
}

std::string progress_line(const progress_event& event) {
  using type = progress_event::type;
  switch (event.what) {
    case type::looked_up:
      //: A progress line: the service knows the hashtag %1.
      return filled(translated("run_context", "found #%1"), {event.text});
    case type::post_started:
      if (event.total == std::numeric_limits<std::int64_t>::max()) {
        //: A progress line: %1 is the post's number in the run, %2 its code.
        return filled(translated("run_context", "post %1: %2"), {std::to_string(event.post_number), event.text});
      }
      //: A progress line: post %1 of at most %2 is taken; %3 is its code.
      return filled(translated("run_context", "post %1 of %2: %3"),
                    {std::to_string(event.post_number), std::to_string(event.total), event.text});
    case type::waiting:
      if (event.wait < std::chrono::seconds(1)) return {};
      //: A progress line: %1 says why the run waits, %2 how many seconds.
      return filled(translated("run_context", "%1: waiting %2 s"),
                    {event.text, std::to_string(std::chrono::round<std::chrono::seconds>(event.wait).count())});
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
  send_progress({.what = progress_event::type::waiting, .text = why, .wait = duration});
  const bool slept = sleep ? sleep(duration, stop) : sleep_interruptibly(duration, stop);
  if (!slept) throw run_stopped{};
}

}  // namespace tagharvest
