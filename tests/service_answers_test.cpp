// What the service's answers mean, and the recorded answers read into posts.
#include "collect/service_answers.hpp"

#include <gtest/gtest.h>

#include "collect/run_error.hpp"
#include "support/fake_service.hpp"
#include "support/run_error_of.hpp"

namespace {

using namespace tagharvest;
using tagharvest::testing::load_fixture;
using tagharvest::testing::run_error_of;
using nlohmann::json;

http_response answer(long status, std::string body, std::string location = "") {
  http_response response;
  response.status = status;
  response.body = std::move(body);
  response.location = std::move(location);
  return response;
}

TEST(judge_answer, classifies_refusals_in_order) {
  const json errors = load_fixture("error-bodies.json")["cases"];
  auto recorded = [&](std::string_view kind) {
    for (const auto& c : errors) {
      if (c["kind"] == kind) return c["body"].dump();
    }
    ADD_FAILURE() << "no recorded body " << kind;
    return std::string{};
  };
  struct case_t {
    const char* name;
    http_response response;
    verdict expected;
  } cases[] = {
      {"ok json", answer(200, R"({"data":{}})"), verdict::ok},
      {"redirect to challenge", answer(302, "", "https://www.instagram.com/challenge/?next=/"), verdict::blocked},
      {"redirect to suspended", answer(302, "", "https://www.instagram.com/accounts/suspended/"), verdict::blocked},
      {"redirect to login", answer(302, "", "https://www.instagram.com/accounts/login/?next=/x"), verdict::login_required},
      {"redirect to home", answer(301, "", "https://www.instagram.com/"), verdict::login_required},
      {"redirect elsewhere", answer(302, "", "https://www.instagram.com/explore/"), verdict::bad_response},
      {"401 require_login", answer(401, recorded("gated_or_throttled_require_login")), verdict::login_required},
      {"401 localised", answer(401, recorded("gated_or_throttled_require_login_localized")), verdict::login_required},
      {"401 server error", answer(401, recorded("server_error_401")), verdict::login_required},
      {"403 login_required", answer(403, recorded("login_required")), verdict::login_required},
      {"403 html", answer(403, "<html>no</html>"), verdict::login_required},
      {"200 login_required", answer(200, recorded("login_required_mobile")), verdict::login_required},
      {"feedback_required", answer(400, recorded("feedback_required_spam")), verdict::blocked},
      {"checkpoint_url", answer(400, R"({"message":"x","checkpoint_url":"/challenge/1"})"), verdict::blocked},
      {"checkpoint before 403", answer(403, R"({"message":"checkpoint_required"})"), verdict::blocked},
      {"retired query", answer(200, recorded("graphql_query_invalid")), verdict::retired},
      {"429", answer(429, ""), verdict::rate_limited},
      {"404 html", answer(404, "<html>Page Not Found</html>"), verdict::missing},
      {"560", answer(560, ""), verdict::transient},
      {"572", answer(572, "This page isn't working"), verdict::transient},
      {"500", answer(500, ""), verdict::transient},
      {"400 other", answer(400, R"({"message":"bad"})"), verdict::bad_response},
      {"html where json", answer(200, "\n<!DOCTYPE html><html></html>"), verdict::login_required},
      {"malformed json", answer(200, R"({"data": [)"), verdict::bad_response},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(judge_answer(c.response, true).meaning, c.expected);
  }
  EXPECT_EQ(judge_answer(answer(200, "<html>home</html>"), false).meaning, verdict::ok);
}

TEST(parse_look_up, recorded_sections_answer_gives_top_then_recent_posts) {
  const auto page = parse_look_up(load_fixture("tags-sections-2021.json"));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->posts.size(), 33u);
  EXPECT_TRUE(page->more_available);
  EXPECT_EQ(page->next_max_id.substr(0, 10), "QVFEd2hxRH");  // the recent block's cursor
  EXPECT_EQ(page->next_media_ids.dump(), "[2688047656839035667]");  // 64-bit id kept exactly

  const auto& carousel = page->posts[0];
  EXPECT_EQ(carousel.shortcode, "CVG1NZwKCtL");
  EXPECT_EQ(carousel.type_name, "GraphSidecar");
  EXPECT_EQ(carousel.owner_username, "alicjachrzaszczviolin");
  EXPECT_EQ(carousel.raw["id"], "2686068245242850123");
  EXPECT_EQ(carousel.raw["edge_sidecar_to_children"]["edges"].size(), 3u);
  // A carousel parent has no picture of its own: its first child's largest one stands for it.
  EXPECT_EQ(carousel.media_url, carousel.raw["edge_sidecar_to_children"]["edges"][0]["node"]["display_url"]);
  EXPECT_NE(carousel.media_url.find("/e35/245537377"), std::string::npos);

  const auto& video = page->posts[9 + 7];
  EXPECT_EQ(video.shortcode, "CVOESItqO-d");
  EXPECT_EQ(video.type_name, "GraphVideo");
  EXPECT_TRUE(video.is_video);
  EXPECT_TRUE(video.raw["video_url"].is_string());
  EXPECT_EQ(video.caption_hashtags, std::vector<std::string>{"cocacola"});
  EXPECT_EQ(video.raw["taken_at_timestamp"].type(), json::value_t::number_unsigned);
}

TEST(parse_graphql_page, recorded_answer_gives_nodes_without_owner_names) {
  const auto page = parse_graphql_page(load_fixture("hashtag-graphql-2021.json"));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->posts.size(), 43u);  // 9 top posts, then 34 of the listing
  EXPECT_TRUE(page->more_available);
  EXPECT_FALSE(page->next_max_id.empty());
  const auto& first = page->posts[0];
  EXPECT_EQ(first.shortcode, "CKrfLPHM4a7");
  EXPECT_FALSE(first.owner_username.has_value());
  EXPECT_TRUE(first.caption.has_value());
  EXPECT_EQ(page->posts[2].type_name, "GraphSidecar");
  EXPECT_EQ(page->posts[9].type_name, "GraphVideo");
}

TEST(parse_look_up, unknown_hashtag_answers_give_nothing) {
  EXPECT_FALSE(parse_look_up(json::parse(R"({"data": null})")));
  EXPECT_FALSE(parse_look_up(json::parse(R"({"data": {"name": "x"}})")));
  EXPECT_FALSE(parse_graphql_page(json::parse(R"({"data": {"hashtag": null}})")));
}

TEST(raw_from_graphql_node, type_name_loses_xdt_prefix_or_follows_the_video_flag) {
  EXPECT_EQ(raw_from_graphql_node({{"shortcode", "a"}, {"__typename", "XDTGraphSidecar"}})["__typename"], "GraphSidecar");
  EXPECT_EQ(raw_from_graphql_node({{"shortcode", "a"}, {"is_video", true}})["__typename"], "GraphVideo");
  EXPECT_EQ(raw_from_graphql_node({{"shortcode", "a"}})["__typename"], "GraphImage");
}

TEST(post_from_raw, refuses_names_that_could_change_a_path_and_missing_shortcodes) {
  const json bad[] = {
      {{"shortcode", "Cx9"}, {"owner", {{"username", "../x"}}}},
      {{"shortcode", "Cx9"}, {"owner", {{"username", ".."}}}},
      {{"shortcode", "Cx9"}, {"owner", {{"username", "a\\b"}}}},
      {{"shortcode", "a/b"}},
      {{"shortcode", ".."}},
      {{"shortcode", ""}},
      {{"shortcode", 12}},
      {{"id", "1"}},
  };
  for (const auto& raw : bad) {
    SCOPED_TRACE(raw.dump());
    const auto error = run_error_of([&] { post_from_raw(raw); });
    ASSERT_TRUE(error) << "accepted";
    EXPECT_EQ(error->kind(), error_kind::bad_response);
  }
  EXPECT_NO_THROW(post_from_raw({{"shortcode", "CVOE4ehrOT-"}, {"owner", {{"username", "lauremrc_.x"}}}}));
}

TEST(raw_from_api_item, picks_the_largest_version_and_keeps_a_null_caption_unavailable) {
  const json item = json::parse(R"({
    "code": "Abc", "pk": 18446744073709551615, "media_type": 2, "caption": null, "taken_at": 5,
    "user": {"username": "bob"},
    "image_versions2": {"candidates": [
      {"width": 100, "height": 100, "url": "https://a/small.jpg"},
      {"width": 640, "height": 800, "url": "https://a/big.jpg"},
      {"width": 800, "height": 640, "url": "https://a/tie.jpg"}]},
    "video_versions": [{"width": 640, "height": 360, "url": "https://a/v.mp4"}]})");
  const auto post = post_from_raw(raw_from_api_item(item));
  EXPECT_EQ(post.media_url, "https://a/big.jpg");
  EXPECT_EQ(post.raw["video_url"], "https://a/v.mp4");
  EXPECT_EQ(post.raw["id"], "18446744073709551615");
  EXPECT_TRUE(post.is_video);
  EXPECT_FALSE(post.caption.has_value());
  EXPECT_FALSE(post.caption_hashtags.has_value());
}

}  // namespace
