// A hashtag's listing against a fake transport: the look-up, paging, repeats and the end.
#include "collect/service/hashtag_listing.hpp"

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "collect/service/scheduler.hpp"
#include "support/fake_service.hpp"
#include "support/fake_scheduler.hpp"
#include "support/run_error_of.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
using namespace std::chrono_literals;

const std::string home = std::string(fake_site) + "/";
const std::string look_up_url = std::string(fake_site) + "/api/v1/tags/web_info/?tag_name=sunset";
const std::string sections_url = std::string(fake_site) + "/api/v1/tags/sunset/sections/";

fake_reply json_reply(const json& body) {
  fake_reply reply;
  reply.body = body.dump();
  return reply;
}

json items(std::initializer_list<const char*> codes) {
  std::vector<json> made;
  for (const char* code : codes) made.push_back(api_item(fake_site, {.code = code}));
  return made;
}

struct listing_fixture : ::testing::Test, fake_scheduler {
  std::optional<service_client> client;

  void SetUp() override {
    client.emplace(requests);
    transport.answer(home, {.status = 200});
  }

  std::vector<std::string> codes_of_listing() {
    hashtag_listing listing = hashtag_listing::look_up(*client, "#sunset");
    std::vector<std::string> codes;
    while (auto post = listing.next()) codes.push_back(post->shortcode);
    return codes;
  }
};

TEST_F(listing_fixture, pages_follow_each_other_with_the_cursor_and_repeats_count_once) {
  transport.answer(look_up_url, json_reply(look_up_answer(items({"A1", "A2"}), "K1")));
  transport.answer(sections_url, json_reply(sections_block(items({"A2", "A3"}), "K2")));
  transport.answer(sections_url, json_reply(sections_block(items({"A4"}), "")));
  EXPECT_EQ(codes_of_listing(), (std::vector<std::string>{"A1", "A2", "A3", "A4"}));
  ASSERT_EQ(transport.count(sections_url), 2);
  ASSERT_EQ(transport.requests().size(), 4u);  // home, look-up, two pages
  // The second page asks for what follows the first page's cursor, the third the second's.
  EXPECT_NE(transport.requests()[2].form->find("max_id=K1"), std::string::npos) << *transport.requests()[2].form;
  EXPECT_NE(transport.requests()[3].form->find("max_id=K2"), std::string::npos) << *transport.requests()[3].form;
}

TEST_F(listing_fixture, a_page_without_a_new_post_ends_the_listing) {
  transport.answer(look_up_url, json_reply(look_up_answer(items({"A1"}), "K1")));
  transport.answer(sections_url, json_reply(sections_block(items({"A1"}), "K1")));  // the same, forever
  EXPECT_EQ(codes_of_listing(), std::vector<std::string>{"A1"});
  EXPECT_EQ(transport.count(sections_url), 1);
}

TEST_F(listing_fixture, posts_are_fetched_only_when_asked_for) {
  transport.answer(look_up_url, json_reply(look_up_answer(items({"A1"}), "K1")));
  transport.answer(sections_url, json_reply(sections_block(items({"A2"}), "")));
  hashtag_listing listing = hashtag_listing::look_up(*client, "sunset");
  ASSERT_TRUE(listing.next());
  EXPECT_EQ(transport.count(sections_url), 0);
  ASSERT_TRUE(listing.next());
  EXPECT_EQ(transport.count(sections_url), 1);
}

TEST_F(listing_fixture, an_unknown_hashtag_and_a_retired_interface_are_told_apart) {
  transport.answer(look_up_url, json_reply(json::parse(R"({"data": null})")));
  const auto unknown = run_error_of([&] { codes_of_listing(); });
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->kind(), error_kind::not_found);

  // Both interfaces answer 404: the hashtag, or the interface, is gone.
  fake_transport gone;
  gone.answer(home, {.status = 200});
  scheduler other_requests(gone, scheduler_settings{fake_site, 0ms}, context);
  service_client other(other_requests);
  const auto retired = run_error_of([&] { hashtag_listing::look_up(other, "sunset"); });
  ASSERT_TRUE(retired);
  EXPECT_EQ(retired->kind(), error_kind::retired);
  EXPECT_EQ(gone.count(std::string(fake_site) + "/api/v1/tags/logged_out_web_info/?tag_name=sunset"), 1);
}

// The first `count` posts of `listing`.
std::vector<std::string> first_codes(hashtag_listing& listing, std::size_t count) {
  std::vector<std::string> codes;
  while (codes.size() < count) {
    auto post = listing.next();
    if (!post) break;
    codes.push_back(post->shortcode);
  }
  return codes;
}

json with_an_unreadable_third_post() {
  json posts = items({"A1", "A2", "A3"});
  posts[2].erase("code");
  return posts;
}

// Of a page only the posts that the run still needs are read: a post past them that could not be
// read does not end the run.
TEST_F(listing_fixture, posts_past_what_the_run_needs_are_not_read) {
  transport.answer(look_up_url, json_reply(look_up_answer(with_an_unreadable_third_post(), "K1")));
  hashtag_listing listing = hashtag_listing::look_up(*client, "sunset", 2);
  EXPECT_EQ(first_codes(listing, 2), (std::vector<std::string>{"A1", "A2"}));
}

TEST_F(listing_fixture, without_a_limit_every_post_is_read) {
  transport.answer(look_up_url, json_reply(look_up_answer(with_an_unreadable_third_post(), "")));
  const auto error = run_error_of([&] { hashtag_listing::look_up(*client, "sunset"); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind(), error_kind::bad_response);
}

// A repeat of a post taken earlier does not count towards what the next page must bring.
TEST_F(listing_fixture, a_repeat_does_not_count_towards_the_posts_still_needed) {
  json second = items({"A2", "A4", "A5"});
  second[2].erase("code");  // past the one post still needed
  transport.answer(look_up_url, json_reply(look_up_answer(items({"A1", "A2"}), "K1")));
  transport.answer(sections_url, json_reply(sections_block(second, "K2")));
  hashtag_listing listing = hashtag_listing::look_up(*client, "sunset", 3);
  EXPECT_EQ(first_codes(listing, 3), (std::vector<std::string>{"A1", "A2", "A4"}));
}

}  // namespace
