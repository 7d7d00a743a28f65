// The scheduler against a fake transport: the service's requests paced, tried again and refused;
// the media transfers bounded, tried again, redirected and kept to the allowed hosts.
#include "collect/service/scheduler.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "collect/base/run_error.hpp"
#include "collect/service/refusals.hpp"
#include "collect/service/service_answers.hpp"
#include "support/fake_transport.hpp"
#include "support/run_error_of.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
using namespace std::chrono_literals;

// Runs a scheduler against a scripted transport and checks both of its paths: `ask` sends one
// service request and returns the judged answer, while `fetch` hands over a media transfer and
// waits until its report is ready. The fixture records waits and log lines instead of sleeping and
// writing, so a test reads the exact backoff from `waits` and loses no time to it. Replies are
// scripted per address before the request is made; they are served in order, and the last one
// repeats for further requests.
const std::string api_url = std::string(fake_site) + "/api/x";

// The refusal of the service that `call()` met, before the listing names the hashtag in it.
template <typename Call>
std::optional<verdict> refusal_of(Call call) {
  try {
    call();
  } catch (const service_refusal& refused) {
    return refused.meaning;
  }
  return std::nullopt;
}

// A scheduler whose waits are recorded instead of slept, and whose log lines are kept.
struct scheduler_fixture : ::testing::Test {
  temp_folder folder;
  fake_transport transport;
  std::vector<std::chrono::milliseconds> waits;
  std::vector<std::string> notes;
  run_context context;
  // Built in SetUp, once the context has its callbacks, hence the optional. As the last member it
  // is destroyed first, while the transport and the vectors that the callbacks write to still
  // exist.
  std::optional<scheduler> requests;

  void SetUp() override {
    context.log = [this](std::string_view line) { notes.emplace_back(line); };
    context.sleep = [this](std::chrono::milliseconds wait, std::stop_token) {
      waits.push_back(wait);
      // True says that the wait ran its full length; false would mean that a stop cut it short.
      return true;
    };
    // A pause of 0ms turns the pacing off, so what lands in `waits` is backoff alone.
    requests.emplace(transport, scheduler_settings{fake_site, 0ms}, context);
  }

  service_answer ask(scheduler& on) { return on.send({api_url, {}, std::nullopt, true}); }

  // Fetches `url` into the folder and waits until it ended; returns its report.
  transfer_report fetch(scheduler& on, const std::string& url) {
    // The last field is the name a failure shows to the person; the sentences expected further
    // down contain it. The bytes go to the .part path.
    on.add_transfer({1, url, folder.path() / "1.jpg.part", "alice_Cx9_1.jpg"});
    while (on.has_transfers()) on.wait_for_transfers(10ms);
    auto reports = on.take_reports();
    // An EXPECT, since a fatal ASSERT cannot be used in a function that returns a value. The test
    // goes on after a failure here, so the empty case must be handled before `front()`.
    EXPECT_EQ(reports.size(), 1u);
    return reports.empty() ? transfer_report{} : reports.front();
  }
};

TEST_F(scheduler_fixture, passing_failures_are_tried_again_after_the_backoff) {
  // The replies are used up in this order. The 503 costs the first wait of 5s, the interrupted
  // connection the second of 10s, and the third request succeeds.
  transport.answer(api_url, {.status = 503});
  transport.answer(api_url, {.error = transport_error(transport_error::reason::interrupted, "reset")});
  transport.answer(api_url, {.status = 200, .body = R"({"data": 1})"});
  const auto answer = ask(*requests);
  EXPECT_EQ(answer.judged.json["data"], 1);
  EXPECT_EQ(transport.count(api_url), 3);
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{5s, 10s}));
}

TEST_F(scheduler_fixture, slow_down_waits_as_long_as_asked_then_ends_the_run) {
  // This one reply serves all three requests. The first two refusals each wait the 7 seconds of
  // the header, not the usual 5s and 10s, and the third ends the run without another wait.
  transport.answer(api_url, {.status = 429, .body = "{}", .headers = {{"retry-after", "7"}}});
  const auto error = run_error_of([&] { ask(*requests); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind(), error_kind::rate_limited);
  EXPECT_STREQ(error->what(), "The service asks us to slow down. Try again in about 1 minute.");
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{7s, 7s}));
  EXPECT_EQ(transport.count(api_url), 3);
}

TEST_F(scheduler_fixture, refusals_of_the_network_end_the_run_at_once_with_their_sentence) {
  struct {
    const char* name;
    fake_reply reply;
    const char* says;
  } cases[] = {
      {"proxy", {.error = transport_error(transport_error::reason::proxy_refused, "407")},
       "The proxy server of this network refused to let Tagharvest through"},
      {"tls", {.error = transport_error(transport_error::reason::secure_connection_failed, "certificate")},
       "The secure connection to the service failed (certificate)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A transport of its own per case lets the count of 1 below prove that there was no second
    // try.
    fake_transport fresh;
    fresh.answer(api_url, c.reply);
    scheduler refused(fresh, scheduler_settings{fake_site, 0ms}, context);
    // The context is shared by the cases, so waits recorded by an earlier one must go first.
    waits.clear();
    const auto error = run_error_of([&] { ask(refused); });
    ASSERT_TRUE(error);
    EXPECT_TRUE(std::string(error->what()).starts_with(c.says)) << error->what();
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(fresh.count(api_url), 1);
  }
}

TEST_F(scheduler_fixture, an_answer_too_large_to_read_is_one_not_understood) {
  // The limit on size is met in the transport, but asking again would bring the same answer. It is
  // therefore judged like an unreadable body: no wait, one request.
  transport.answer(api_url, {.error = transport_error(transport_error::reason::too_large, "big")});
  EXPECT_EQ(refusal_of([&] { ask(*requests); }), verdict::bad_response);
  EXPECT_TRUE(waits.empty());
  EXPECT_EQ(transport.count(api_url), 1);
}

TEST_F(scheduler_fixture, a_first_request_without_a_connection_is_tried_once_more_soon) {
  // With no connection at all there is one short wait of 2s and one more try, instead of the
  // longer backoff used for an interrupted connection.
  transport.answer(api_url, {.error = transport_error(transport_error::reason::no_connection, "refused")});
  const auto error = run_error_of([&] { ask(*requests); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind(), error_kind::unreachable);
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{2s}));
  EXPECT_EQ(transport.count(api_url), 2);
}

TEST_F(scheduler_fixture, requests_are_paced_from_the_end_of_the_last_one) {
  auto now = std::chrono::system_clock::time_point{} + 1000h;
  // The clock reads `now` by reference, so moving the variable moves the scheduler's time. It must
  // be set before `paced` is built from the context.
  context.clock = [&] { return now; };
  scheduler paced(transport, scheduler_settings{fake_site, 4s}, context);
  transport.answer(api_url, {.status = 200, .body = "{}"});
  ask(paced);
  now += 1s;  // the next request comes a second later: three are left to wait
  ask(paced);
  // The pause is 4s and 1s has passed since the first answer, so 3s remain. The single entry also
  // shows that the first request did not wait.
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{3s}));
}

TEST_F(scheduler_fixture, an_unreadable_answer_is_logged_as_one_line_of_its_first_bytes) {
  // The text before the run of x is 24 bytes long: 8 up to "red", 2 for the line break and 14 for
  // the rest.
  const std::string body = "\x1b[31mred\r\nfake log line " + std::string(400, 'x');
  transport.answer(api_url, {.status = 200, .body = body});
  EXPECT_EQ(refusal_of([&] { ask(*requests); }), verdict::bad_response);
  ASSERT_EQ(notes.size(), 1u);
  const std::string& line = notes[0];
  EXPECT_TRUE(line.starts_with("service: unreadable answer: \\x1B[31mred\\x0D\\x0Afake log line xxx")) << line;
  EXPECT_EQ(line.find_first_of("\x1b\r\n"), std::string::npos) << "a control character reached the log";
  // Of the first 300 bytes, 24 are the opening text, which leaves 276 of the x. The three escapes
  // \x1B, \x0D and \x0A add one x each, so the line holds 279.
  EXPECT_EQ(std::count(line.begin(), line.end(), 'x'), 300 - 24 + 3) << "not the first 300 bytes";
}

TEST_F(scheduler_fixture, a_redirect_is_followed_to_the_file) {
  fake_reply moved;
  moved.status = 302;
  // The target is on another host, yet one that is itself allowed; a redirect elsewhere is
  // refused, as a later test shows.
  moved.location = "https://video.xx.fbcdn.net/1.jpg";
  transport.answer(std::string(fake_cdn) + "1.jpg", moved);
  transport.answer("https://video.xx.fbcdn.net/1.jpg", reply_with("picture"));
  const auto report = fetch(*requests, std::string(fake_cdn) + "1.jpg");
  EXPECT_TRUE(report.arrived());
  EXPECT_EQ(file_bytes(folder.path() / "1.jpg.part"), "picture");
}

TEST_F(scheduler_fixture, a_refusal_of_an_expired_signature_is_told_from_other_refusals_and_not_tried_again) {
  const struct {
    const char* body;
    bool expired;
  } cases[] = {{"URL signature expired", true}, {"Bad URL hash", true}, {"Forbidden", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    // The first letter of the body gives each case its own address (U.jpg, B.jpg, F.jpg). The
    // transport is shared here, so one address would mix the replies and the counts.
    const std::string url = std::string(fake_cdn) + c.body[0] + ".jpg";
    transport.answer(url, {.status = 403, .body = c.body});
    const auto report = fetch(*requests, url);
    EXPECT_FALSE(report.arrived());
    // The status is 403 in each case, so the difference can come from the body alone.
    EXPECT_EQ(report.expired, c.expired);
    EXPECT_EQ(transport.count(url), 1);
  }
}

TEST_F(scheduler_fixture, only_the_content_network_over_https_or_the_service_itself_is_fetched) {
  // Host names must match as whole labels from the right: a name that merely ends in the same
  // letters, or has the allowed name in its middle, is refused. So are literal IP addresses and
  // plain http.
  struct {
    std::string address;
    bool fetched;
  } cases[] = {
      {"https://scontent.cdninstagram.com/1.jpg", true},
      {"https://fbcdn.net/1.jpg", true},
      {"https://service.test/media/1.jpg", true},  // the configured service, as a fake is
      {"http://scontent.cdninstagram.com/1.jpg", false},
      {"https://cdninstagram.com.example.test/1.jpg", false},
      {"https://evilcdninstagram.com/1.jpg", false},
      {"https://127.0.0.1:8443/1.jpg", false},
      {"https://169.254.169.254/latest/meta-data", false},
      {"https://[::1]/1.jpg", false},
      {"https://intranet.corp/1.jpg", false},
      {"http://elsewhere.test/1.jpg", false},
      {"file:///etc/passwd", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    fake_transport fresh;
    // The picture is on offer for the refused addresses too, so a refusal comes from the
    // scheduler's own check and not from a missing reply.
    fresh.answer(c.address, reply_with("picture"));
    scheduler media(fresh, scheduler_settings{fake_site, 0ms}, context);
    const auto report = fetch(media, c.address);
    EXPECT_EQ(report.arrived(), c.fetched) << (report.failure ? report.failure->what() : "fetched");
    // Zero requests shows that the address is judged before anything is sent.
    EXPECT_EQ(fresh.count(c.address), c.fetched ? 1 : 0);
    if (report.failure) {
      EXPECT_EQ(report.failure->kind(), error_kind::bad_response);
      EXPECT_STREQ(report.failure->what(), "The service gave a media address that Tagharvest does not fetch, for alice_Cx9_1.jpg.");
    }
  }
}

TEST_F(scheduler_fixture, a_redirect_into_this_machine_is_refused_before_it_is_followed) {
  fake_reply moved;
  moved.status = 302;
  moved.location = "https://127.0.0.1:22/";
  transport.answer(std::string(fake_cdn) + "1.jpg", moved);
  const auto report = fetch(*requests, std::string(fake_cdn) + "1.jpg");
  ASSERT_TRUE(report.failure);
  EXPECT_EQ(report.failure->kind(), error_kind::bad_response);
  // The first address was allowed and requested; its redirect target is held to the same rule
  // before a request goes out.
  EXPECT_EQ(transport.count("https://127.0.0.1:22/"), 0);
}

TEST_F(scheduler_fixture, a_transfer_cut_short_is_tried_again_after_the_backoff) {
  fake_reply cut = reply_with("whole picture");
  // The first try leaves the 5 bytes "whole" in the partial file. The retry must replace them:
  // appending would give "wholewhole picture".
  cut.bytes_written = 5;
  cut.error = transport_error(transport_error::reason::interrupted, "the body is shorter than announced");
  transport.answer(std::string(fake_cdn) + "1.jpg", cut);
  transport.answer(std::string(fake_cdn) + "1.jpg", reply_with("whole picture"));
  const auto report = fetch(*requests, std::string(fake_cdn) + "1.jpg");
  EXPECT_TRUE(report.arrived());
  EXPECT_EQ(file_bytes(folder.path() / "1.jpg.part"), "whole picture");
  EXPECT_EQ(transport.count(std::string(fake_cdn) + "1.jpg"), 2);
  EXPECT_EQ(waits, std::vector<std::chrono::milliseconds>{5s});
}

TEST_F(scheduler_fixture, a_file_that_keeps_failing_is_reported_after_three_more_tries) {
  fake_reply cut = reply_with("whole picture");
  cut.bytes_written = 5;
  cut.error = transport_error(transport_error::reason::interrupted, "reset");
  transport.answer(std::string(fake_cdn) + "1.jpg", cut);
  const auto report = fetch(*requests, std::string(fake_cdn) + "1.jpg");
  ASSERT_TRUE(report.failure);
  EXPECT_EQ(report.failure->kind(), error_kind::unreachable);
  EXPECT_STREQ(report.failure->what(), "Could not download alice_Cx9_1.jpg: the connection failed.");
  EXPECT_EQ(transport.count(std::string(fake_cdn) + "1.jpg"), 4);  // the first try and three more
  // The wait doubles from 5s to 10s to 20s. The fourth failure is reported at once, with no wait
  // after it.
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{5s, 10s, 20s}));
}

TEST_F(scheduler_fixture, no_more_transfers_run_at_once_than_the_bound_and_the_service_waits_for_none) {
  for (int i = 1; i <= 7; ++i) {
    transport.answer(fake_cdn + std::to_string(i) + ".jpg", reply_with("p" + std::to_string(i)));
  }
  transport.answer(api_url, {.status = 200, .body = "{}"});
  // Must come before the transfers are added, because they start on being added; otherwise some
  // could end before the count in flight is read.
  transport.hold_transfers();
  for (std::uint64_t i = 1; i <= 7; ++i) {
    requests->add_transfer({i, fake_cdn + std::to_string(i) + ".jpg", folder.path() / (std::to_string(i) + ".part"), "f"});
  }
  // Four of the seven have started and three are queued, without a call to `wait_for_transfers`.
  EXPECT_EQ(transport.in_flight(), 4u);
  ask(*requests);  // a page is asked for while the files come
  transport.release_transfers();
  std::vector<std::uint64_t> ended;
  while (requests->has_transfers()) {
    requests->wait_for_transfers(10ms);
    // Reports are collected over several rounds, since each call hands over what has ended by
    // then.
    for (const auto& report : requests->take_reports()) ended.push_back(report.key);
  }
  EXPECT_EQ(transport.max_in_flight(), 4u);
  EXPECT_EQ(ended.size(), 7u);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(file_bytes(folder.path() / (std::to_string(i) + ".part")), "p" + std::to_string(i));
}

// While the service takes its time to answer, the transfers that end are replaced at once: the
// connections for the media never idle behind a request for a page.
TEST_F(scheduler_fixture, files_keep_starting_while_the_service_answer_is_on_its_way) {
  for (int i = 1; i <= 12; ++i) transport.answer(fake_cdn + std::to_string(i) + ".jpg", reply_with("p" + std::to_string(i)));
  transport.answer(api_url, {.status = 200, .body = "{}"});
  transport.answer_service_after(3);
  for (std::uint64_t i = 1; i <= 12; ++i) {
    requests->add_transfer({i, fake_cdn + std::to_string(i) + ".jpg", folder.path() / (std::to_string(i) + ".part"), "f"});
  }
  // Nothing here calls `wait_for_transfers`, so it is the service request itself that must move
  // the transfers on while it waits.
  ask(*requests);
  EXPECT_EQ(requests->take_reports().size(), 12u);  // three batches of four during the wait
  EXPECT_FALSE(requests->has_transfers());
  EXPECT_EQ(transport.max_in_flight(), 4u);
}

}  // namespace
