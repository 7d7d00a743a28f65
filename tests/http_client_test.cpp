// The HTTP client: its connections kept alive across a run, dates, and a download whose file
// cannot be opened.
#include "collect/net/http_client.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "support/fake_service.hpp"
#include "support/run_error_of.hpp"
#include "support/run_fixture.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The three texts name one instant. The two-digit year 26 is read as 2026, and the last form,
// which carries no zone, is read as GMT.
TEST(parse_http_date, reads_the_three_forms_and_nothing_else) {
  const auto expected = std::chrono::sys_days(std::chrono::year(2026) / 10 / 21) + std::chrono::hours(7) + std::chrono::minutes(28);
  EXPECT_EQ(parse_http_date("Wed, 21 Oct 2026 07:28:00 GMT"), expected);
  EXPECT_EQ(parse_http_date("Wednesday, 21-Oct-26 07:28:00 GMT"), expected);
  EXPECT_EQ(parse_http_date("Wed Oct 21 07:28:00 2026"), expected);
  EXPECT_FALSE(parse_http_date("soon"));
}

// The folder exists but the file name is over 300 characters, more than common file systems take,
// so opening it fails. The start call still returns an id, and the failure arrives through
// pump_transfers under that id.
TEST(http_client, a_download_whose_file_cannot_be_opened_is_never_requested_and_says_why) {
  fake_service service;
  service.set_look_up(look_up_answer({}, ""));
  temp_folder folder;
  http_client http({});
  const fs::path too_long = folder.path() / (std::string(300, 'a') + ".jpg.part");
  const auto id = http.start({service.media_url("A1.jpg"), {}, std::nullopt, too_long}, {});
  std::vector<std::pair<transport::transfer_id, transfer_result>> ended;
  // At most 100 rounds of about 10 ms, so a transfer that never ends fails the size check instead
  // of hanging the test.
  for (int i = 0; i < 100 && ended.empty(); ++i) ended = http.pump_transfers(10ms);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].first, id);
  ASSERT_TRUE(ended[0].second.error);
  EXPECT_EQ(ended[0].second.error->why(), transport_error::reason::file_failed);
  EXPECT_TRUE(ended[0].second.error->file_error()) << "the system's word for it is kept";
  EXPECT_EQ(service.count_starting_with("/media/"), 0);
}

TEST_F(run_fixture, connections_are_kept_alive_across_the_run) {
  std::vector<json> posts;
  for (int i = 1; i <= 12; ++i) posts.push_back(item({.code = "K" + std::to_string(i)}));
  service.set_look_up(look_up_answer(posts, ""));
  run("sunset", "12");
  std::set<int> connections;
  // Each open connection has its own port on the client's side, so the number of distinct ports
  // shows how many connections served the 14 requests. Without reuse there would be about one for
  // each request.
  for (const auto& request : service.requests()) connections.insert(request.remote_port);
  EXPECT_EQ(service.requests().size(), 14u);  // home page, look-up, 12 pictures
  EXPECT_LE(connections.size(), 5u);  // the API's, and one for each of four transfers at once
}

}  // namespace
