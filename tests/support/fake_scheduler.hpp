// The scheduler that the unit tests above it share: over a fake transport for the service at
// https://service.test, with no pause between requests, and whose waits end at once.
#pragma once

#include <chrono>
#include <stop_token>

#include "collect/base/run_context.hpp"
#include "collect/service/scheduler.hpp"
#include "support/fake_transport.hpp"

namespace tagharvest::testing {

/// A fixture's part: `transport` answers what a test queues, `requests` is the scheduler over it.
///
///     struct listing_fixture : ::testing::Test, fake_scheduler { ... };
///     transport.answer(url, {.status = 200});
struct fake_scheduler {
  fake_transport transport;
  run_context context = waits_end_at_once();
  scheduler requests{transport, scheduler_settings{"https://service.test", std::chrono::milliseconds(0)}, context};

  static run_context waits_end_at_once() {
    run_context made;
    made.sleep = [](std::chrono::milliseconds, std::stop_token) { return true; };
    return made;
  }
};

}  // namespace tagharvest::testing
