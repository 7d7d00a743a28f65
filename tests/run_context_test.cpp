// What a run's context says and does: the console's progress lines, and the waits that a stop
// request ends.
#include "collect/base/run_context.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <thread>
#include <vector>

namespace tagharvest {
namespace {

using namespace std::chrono_literals;
using type = progress_event::type;
constexpr std::int64_t every_post = std::numeric_limits<std::int64_t>::max();

TEST(run_context, each_event_has_its_console_line_or_none) {
  const struct {
    const char* name;
    progress_event event;
    const char* line;
  } cases[] = {
      {"looked up", {.what = type::looked_up, .text = "sunset"}, "found #sunset"},
      {"post of a limit", {.what = type::post_started, .text = "Cx9", .post_number = 2, .total = 5}, "post 2 of 5: Cx9"},
      {"post without a limit", {.what = type::post_started, .text = "Cx9", .post_number = 2, .total = every_post},
       "post 2: Cx9"},
      {"a wait, rounded", {.what = type::waiting, .text = "The service asks us to slow down", .wait = 59'600ms},
       "The service asks us to slow down: waiting 60 s"},
      {"a wait under a second", {.what = type::waiting, .text = "Pausing", .wait = 999ms}, ""},
      {"a notice, as it is", {.what = type::notice, .text = "The listing began at the top."},
       "The listing began at the top."},
      {"a post saved", {.what = type::post_saved, .saved_posts = 3, .total = 5}, ""},
      {"files on their way", {.what = type::saving, .text = "2 files: a.jpg, b.mp4"}, ""},
      {"the sheet written", {.what = type::sheet_written, .text = "images/#sunset/instagram_data.xlsx"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(progress_line(c.event), c.line);
  }
}

TEST(run_context, a_wait_is_reported_before_it_sleeps_and_a_stop_ends_it) {
  std::vector<progress_event> events;
  std::vector<std::chrono::milliseconds> slept;
  std::stop_source stop;
  run_context context;
  context.progress = [&](const progress_event& event) { events.push_back(event); };
  context.sleep = [&](std::chrono::milliseconds duration, std::stop_token token) {
    slept.push_back(duration);
    return !token.stop_requested();
  };
  context.stop = stop.get_token();

  context.wait_or_stop(4s, "Pausing between requests");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].what, type::waiting);
  EXPECT_EQ(events[0].text, "Pausing between requests");
  EXPECT_EQ(events[0].wait, 4s);

  stop.request_stop();
  EXPECT_THROW(context.wait_or_stop(4s, "Pausing between requests"), run_stopped);
  EXPECT_EQ(slept, (std::vector<std::chrono::milliseconds>{4s, 4s}));
}

TEST(run_context, the_real_sleep_ends_at_a_stop_request_not_at_its_end) {
  std::stop_source stop;
  std::jthread stopper([&] {
    std::this_thread::sleep_for(20ms);
    stop.request_stop();
  });
  // An hour: only the stop request can end it within the test's time-out.
  EXPECT_FALSE(sleep_interruptibly(1h, stop.get_token()));
  EXPECT_TRUE(sleep_interruptibly(1ms, std::stop_token{}));
}

// A stop request that comes as the wait ends by itself. Where a stop request's wake-up can be
// lost (a wait on a stop_token in the Windows build), the waiting thread hung within a few
// hundred of these under wine. The races run on a thread of their own, so that a hang ends the
// program with a message rather than leaving the suite waiting for its time-out.
TEST(run_context, every_stop_request_ends_the_real_sleep_also_as_it_ends_by_itself) {
  constexpr int races = 1000;
  std::atomic<int> done{0};
  std::atomic<int> stopped_early{0};
  std::thread racing([&] {
    for (int race = 0; race < races; ++race) {
      std::stop_source stop;
      std::jthread stopper([&] {
        std::this_thread::sleep_for(std::chrono::microseconds(race % 5 * 500));
        stop.request_stop();
      });
      const bool slept = sleep_interruptibly(1ms, stop.get_token());
      if (!slept && !stop.stop_requested()) stopped_early.fetch_add(1);
      stopper.join();
      done.fetch_add(1);
    }
  });
  const auto give_up = std::chrono::steady_clock::now() + 2min;
  while (done.load() < races && std::chrono::steady_clock::now() < give_up) std::this_thread::sleep_for(10ms);
  if (done.load() < races) {
    std::cerr << "FAILED: a wait hung at a stop request, after " << done.load() << " of " << races << " races"
              << std::endl;
    std::_Exit(1);  // the hung thread can be neither joined nor ended
  }
  racing.join();
  EXPECT_EQ(stopped_early.load(), 0) << "a wait said it was stopped without a stop request";
}

}  // namespace
}  // namespace tagharvest
