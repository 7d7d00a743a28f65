// The service client: the session's cookie and the headers of its API requests, against a fake
// transport and, with a real HTTP client and its cookie engine, against the loopback fake service.
#include "collect/service/service_client.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "collect/net/http_client.hpp"
#include "collect/service/api_request.hpp"
#include "collect/service/scheduler.hpp"
#include "support/fake_service.hpp"
#include "support/fake_scheduler.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
using namespace std::chrono_literals;

TEST(service_client, the_session_holds_a_csrf_token_that_api_requests_carry) {
  fake_scheduler fake;
  fake_transport& transport = fake.transport;
  service_client client(fake.requests);
  transport.answer(fake_site + std::string("/"), {.status = 200, .body = "<html></html>"});
  transport.answer(fake_site + std::string("/api/x"), {.status = 404, .body = "{}"});
  client.start_session();
  const auto token = transport.cookie("csrftoken");
  ASSERT_TRUE(token);
  EXPECT_EQ(token->size(), 32u);
  EXPECT_FALSE(api_request(client, "/api/x", std::nullopt, "sunset")) << "a 404 is no answer";
  const auto& headers = transport.requests().back().headers;
  EXPECT_NE(std::find(headers.begin(), headers.end(), "X-CSRFToken: " + *token), headers.end());
}

// A client over a real HTTP client against the loopback fake, which sets its own cookie.
struct loopback_client : ::testing::Test {
  fake_service service;
  run_context context;
  http_client http{{}};
  scheduler requests{http, scheduler_settings{service.url(), 0ms}, context};
  service_client client{requests};

  // The session, then the look-up of "sunset"; returns what the look-up carried.
  received_request look_up() {
    service.set_look_up(look_up_answer({}, ""));
    client.start_session();
    api_request(client, "/api/v1/tags/web_info/?tag_name=sunset", std::nullopt, "sunset");
    const auto received = service.requests();
    EXPECT_EQ(received.size(), 2u);
    EXPECT_EQ(received.at(0).path, "/");
    return received.at(1);
  }
};

TEST_F(loopback_client, api_requests_carry_the_session_headers_and_cookie) {
  const received_request request = look_up();
  EXPECT_EQ(request.params.at("tag_name"), "sunset");
  EXPECT_EQ(request.headers.at("X-IG-App-ID"), "936619743392459");
  EXPECT_EQ(request.headers.at("X-CSRFToken"), "fakecsrf123");
  EXPECT_EQ(request.headers.at("X-IG-WWW-Claim"), "0");
  EXPECT_EQ(request.headers.at("Referer"), service.url() + "/explore/tags/sunset/");
  EXPECT_NE(request.headers.at("Cookie").find("csrftoken=fakecsrf123"), std::string::npos);
}

TEST_F(loopback_client, without_a_csrf_cookie_the_client_makes_its_own) {
  service.set_home_cookie(false);
  const received_request request = look_up();
  const std::string token = request.headers.at("X-CSRFToken");
  EXPECT_EQ(token.size(), 32u);
  EXPECT_NE(request.headers.at("Cookie").find("csrftoken=" + token), std::string::npos);
}

}  // namespace
