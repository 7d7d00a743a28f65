// The service client against a fake transport: retries, waits, refusals and the session.
#include "collect/service/service_client.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "collect/base/run_error.hpp"
#include "support/fake_transport.hpp"
#include "support/run_error_of.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
using namespace std::chrono_literals;

constexpr const char* site = "https://service.test";
const std::string look_up = std::string(site) + "/api/x";

// A client whose waits are recorded instead of slept, and whose log lines are kept.
struct client_fixture : ::testing::Test {
  fake_transport transport;
  std::vector<std::chrono::milliseconds> waits;
  std::vector<std::string> notes;
  run_context context;
  std::optional<service_client> client;

  void SetUp() override {
    context.log = [this](std::string_view line) { notes.emplace_back(line); };
    context.sleep = [this](std::chrono::milliseconds wait, std::stop_token) {
      waits.push_back(wait);
      return true;
    };
    client.emplace(transport, service_settings{site, 0ms}, context);
  }
};

TEST_F(client_fixture, passing_failures_are_tried_again_after_the_backoff) {
  transport.answer(look_up, {.status = 503});
  transport.answer(look_up, {.error = transport_error(transport_error::reason::interrupted, "reset")});
  transport.answer(look_up, {.status = 200, .body = R"({"data": 1})"});
  const auto answer = client->api_request("/api/x", std::nullopt, "sunset");
  ASSERT_TRUE(answer);
  EXPECT_EQ((*answer)["data"], 1);
  EXPECT_EQ(transport.count(look_up), 3);
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{5s, 10s}));
}

TEST_F(client_fixture, slow_down_waits_as_long_as_asked_then_ends_the_run) {
  transport.answer(look_up, {.status = 429, .body = "{}", .headers = {{"retry-after", "7"}}});
  const auto error = run_error_of([&] { client->api_request("/api/x", std::nullopt, "sunset"); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind(), error_kind::rate_limited);
  EXPECT_STREQ(error->what(), "The service asks us to slow down. Try again in about 1 minute.");
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{7s, 7s}));
  EXPECT_EQ(transport.count(look_up), 3);
}

TEST_F(client_fixture, refusals_of_the_network_end_the_run_at_once_with_their_sentence) {
  struct {
    const char* name;
    fake_reply reply;
    const char* says;
  } cases[] = {
      {"proxy", {.error = transport_error(transport_error::reason::proxy_refused, "407")},
       "The proxy server of this network refused to let Tagharvest through"},
      {"tls", {.error = transport_error(transport_error::reason::secure_connection_failed, "certificate")},
       "The secure connection to the service failed (certificate)"},
      {"too large", {.error = transport_error(transport_error::reason::too_large, "big")},
       "The service answered in a form Tagharvest does not understand."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake_transport fresh;
    fresh.answer(look_up, c.reply);
    service_client refused(fresh, service_settings{site, 0ms}, context);
    waits.clear();
    const auto error = run_error_of([&] { refused.api_request("/api/x", std::nullopt, "sunset"); });
    ASSERT_TRUE(error);
    EXPECT_TRUE(std::string(error->what()).starts_with(c.says)) << error->what();
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(fresh.count(look_up), 1);
  }
}

TEST_F(client_fixture, a_first_request_without_a_connection_is_tried_once_more_soon) {
  transport.answer(site + std::string("/"), {.error = transport_error(transport_error::reason::no_connection, "refused")});
  const auto error = run_error_of([&] { client->start_session("sunset"); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind(), error_kind::unavailable);
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{2s}));
  EXPECT_EQ(transport.count(site + std::string("/")), 2);
}

TEST_F(client_fixture, the_session_holds_a_csrf_token_that_api_requests_carry) {
  transport.answer(site + std::string("/"), {.status = 200, .body = "<html></html>"});
  transport.answer(look_up, {.status = 404, .body = "{}"});
  client->start_session("sunset");
  const auto token = transport.cookie("csrftoken");
  ASSERT_TRUE(token);
  EXPECT_EQ(token->size(), 32u);
  EXPECT_FALSE(client->api_request("/api/x", std::nullopt, "sunset")) << "a 404 is no answer";
  const auto& headers = transport.requests().back().headers;
  EXPECT_NE(std::find(headers.begin(), headers.end(), "X-CSRFToken: " + *token), headers.end());
}

TEST_F(client_fixture, requests_are_paced_from_the_end_of_the_last_one) {
  auto now = std::chrono::system_clock::time_point{} + 1000h;
  context.clock = [&] { return now; };
  service_client paced(transport, service_settings{site, 4s}, context);
  transport.answer(site + std::string("/"), {.status = 200});
  transport.answer(look_up, {.status = 200, .body = "{}"});
  paced.start_session("sunset");
  now += 1s;  // the look-up comes a second later: three are left to wait
  paced.api_request("/api/x", std::nullopt, "sunset");
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{3s}));
}

TEST_F(client_fixture, an_unreadable_answer_is_logged_as_one_line_of_its_first_bytes) {
  const std::string body = "\x1b[31mred\r\nfake log line " + std::string(400, 'x');
  transport.answer(look_up, {.status = 200, .body = body});
  const auto error = run_error_of([&] { client->api_request("/api/x", std::nullopt, "sunset"); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind(), error_kind::bad_response);
  ASSERT_EQ(notes.size(), 1u);
  const std::string& line = notes[0];
  EXPECT_TRUE(line.starts_with("service: unreadable answer: \\x1b[31mred\\x0d\\x0afake log line xxx")) << line;
  EXPECT_EQ(line.find_first_of("\x1b\r\n"), std::string::npos) << "a control character reached the log";
  EXPECT_EQ(std::count(line.begin(), line.end(), 'x'), 300 - 24 + 3) << "not the first 300 bytes";
}

}  // namespace
