// Posts found by their shape wherever an answer holds them, read exactly as a listing reads them.
#include "collect/service/post_shapes.hpp"

#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "collect/service/service_answers.hpp"
#include "support/fake_service.hpp"

namespace {

using namespace tagharvest;
using tagharvest::testing::answer_cdn;
using tagharvest::testing::api_item;
using tagharvest::testing::fixture_path;
using tagharvest::testing::item_spec;
using tagharvest::testing::sections_block;
using nlohmann::json;

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void expect_same_post(const post_record& found, const post_record& listed) {
  SCOPED_TRACE(listed.shortcode);
  EXPECT_EQ(found.shortcode, listed.shortcode);
  EXPECT_EQ(found.id, listed.id);
  EXPECT_EQ(found.owner_username, listed.owner_username);
  EXPECT_EQ(found.caption, listed.caption);
  EXPECT_EQ(found.caption_hashtags, listed.caption_hashtags);
  EXPECT_EQ(found.taken_at, listed.taken_at);
  EXPECT_EQ(found.type_name, listed.type_name);
  EXPECT_EQ(found.media_url, listed.media_url);
  EXPECT_EQ(found.is_video, listed.is_video);
  EXPECT_EQ(found.video_url, listed.video_url);
  ASSERT_EQ(found.items.size(), listed.items.size());
  for (std::size_t i = 0; i < found.items.size(); ++i) {
    EXPECT_EQ(found.items[i].display_url, listed.items[i].display_url);
    EXPECT_EQ(found.items[i].video_url, listed.items[i].video_url);
    EXPECT_EQ(found.items[i].is_video, listed.items[i].is_video);
  }
  EXPECT_EQ(found.items_problem, listed.items_problem);
}

TEST(read_answer_value, recorded_answers_give_the_posts_that_their_listings_give) {
  // The sections answer lists its top block before its recent one, as a look-up reads them.
  const std::string sections = file_text(fixture_path("tags-sections-2021.json"));
  const answer_reading by_shape = read_answer_value(sections);
  const auto listed = parse_look_up(json::parse(sections));
  ASSERT_TRUE(listed);
  ASSERT_EQ(by_shape.posts.size(), listed->posts.size());
  for (std::size_t i = 0; i < listed->posts.size(); ++i) expect_same_post(by_shape.posts[i], listed->posts[i]);
  EXPECT_TRUE(by_shape.complete);
  ASSERT_EQ(by_shape.data_names.size(), max_data_names);  // of more
  EXPECT_EQ(by_shape.data_names[0], "allow_following");

  // The GraphQL answer writes its listing before its top posts; a listing reads the top first.
  const std::string graphql = file_text(fixture_path("hashtag-graphql-2021.json"));
  const answer_reading nodes = read_answer_value(graphql);
  const auto page = parse_graphql_page(json::parse(graphql));
  ASSERT_TRUE(page);
  ASSERT_EQ(nodes.posts.size(), page->posts.size());
  std::map<std::string, const post_record*> found;
  for (const auto& post : nodes.posts) found[post.shortcode] = &post;
  for (const auto& post : page->posts) {
    ASSERT_TRUE(found.contains(post.shortcode)) << post.shortcode;
    expect_same_post(*found[post.shortcode], post);
  }
}

TEST(read_answer_value, finds_posts_in_every_shape_wherever_they_sit) {
  json carousel = api_item(answer_cdn, {.code = "CAR1", .media_type = 8, .children = {1, 2}});
  json no_caption = api_item(answer_cdn, {.code = "NOCAP", .null_caption = true});
  json owned = api_item(answer_cdn, {.code = "OWN1", .user = "alice"});
  owned["owner"] = {{"username", "bob"}, {"pk", "17"}};
  const json node = {{"__typename", "XDTGraphVideo"},
                     {"id", "3"},
                     {"shortcode", "NODE1"},
                     {"display_url", answer_cdn + "/n.jpg"},
                     {"is_video", true},
                     {"video_url", answer_cdn + "/n.mp4"},
                     {"owner", {{"id", "9"}, {"username", "carol"}}}};
  struct {
    const char* name;
    json answer;
    std::vector<std::string> shortcodes;
  } cases[] = {
      {"sections, at top level", sections_block({api_item(answer_cdn, {.code = "S1"}), api_item(answer_cdn, {.code = "S2"})}, ""),
       {"S1", "S2"}},
      {"GraphQL edges and nodes under a renamed query",
       {{"data", {{"xdt_api__v1__tags__media__connection", {{"edges", {{{"node", node}}, {{"node", {{"media", owned}}}}}}}}}}},
       {"NODE1", "OWN1"}},
      {"the keyword search's media grid",
       {{"media_grid", {{"sections", {{{"layout_content", {{"medias", {{{"media", no_caption}}}}}}}}}}}},
       {"NOCAP"}},
      {"a carousel with a video, in a list of lists", json::array({json::array({carousel})}), {"CAR1"}},
      {"no post at all", {{"data", {{"user", {{"pk", "1"}, {"username", "alice"}}}}}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const answer_reading reading = read_answer_value(c.answer.dump());
    std::vector<std::string> shortcodes;
    for (const auto& post : reading.posts) shortcodes.push_back(post.shortcode);
    EXPECT_EQ(shortcodes, c.shortcodes);
    EXPECT_TRUE(reading.complete);
  }

  const answer_reading reading = read_answer_value(json::array({carousel, no_caption, owned, node}).dump());
  ASSERT_EQ(reading.posts.size(), 4u);
  const post_record& sidecar = reading.posts[0];
  EXPECT_EQ(sidecar.type_name, "GraphSidecar");
  ASSERT_EQ(sidecar.items.size(), 2u);
  EXPECT_FALSE(sidecar.items[0].is_video);
  EXPECT_TRUE(sidecar.items[1].is_video);
  EXPECT_TRUE(sidecar.items[1].video_url.has_value());
  EXPECT_FALSE(reading.posts[1].caption.has_value());
  EXPECT_EQ(reading.posts[2].owner_username, "alice");  // a listing reads the item's user
  EXPECT_EQ(reading.posts[3].owner_username, "carol");
  EXPECT_EQ(reading.posts[3].type_name, "GraphVideo");
  EXPECT_EQ(reading.posts[3].video_url, answer_cdn + "/n.mp4");
}

TEST(read_answer_value, a_post_inside_a_post_is_part_of_it) {
  // Carousel items that carry a shortcode of their own, and a post that quotes another.
  json carousel = api_item(answer_cdn, {.code = "CAR1", .media_type = 8, .children = {1, 1}});
  carousel["carousel_media"][0]["code"] = "CHILD1";
  carousel["carousel_media"][1]["code"] = "CHILD2";
  json quoting = api_item(answer_cdn, {.code = "OUTER"});
  quoting["quoted_post"] = api_item(answer_cdn, {.code = "INNER"});
  const answer_reading reading = read_answer_value(json::array({carousel, quoting}).dump());
  ASSERT_EQ(reading.posts.size(), 2u);
  EXPECT_EQ(reading.posts[0].shortcode, "CAR1");
  EXPECT_EQ(reading.posts[0].items.size(), 2u);
  EXPECT_EQ(reading.posts[1].shortcode, "OUTER");
}

TEST(read_answer_value, a_record_that_is_no_post_is_passed_over_and_said_why) {
  const json unsafe_code = api_item(answer_cdn, {.code = "../x"});
  const json unsafe_user = api_item(answer_cdn, {.code = "U1", .user = "a/\x1b[31m"});
  const answer_reading reading =
      read_answer_value(json::array({unsafe_code, api_item(answer_cdn, {.code = "OK1"}), unsafe_user}).dump());
  ASSERT_EQ(reading.posts.size(), 1u);
  EXPECT_EQ(reading.posts[0].shortcode, "OK1");
  ASSERT_EQ(reading.passed_over.size(), 2u);
  EXPECT_NE(reading.passed_over[0].find("../x"), std::string::npos);
  EXPECT_EQ(reading.passed_over[1].find('\x1b'), std::string::npos);  // escaped for a log
}

TEST(read_answer_value, a_value_cut_short_keeps_the_posts_that_closed_before_the_cut) {
  const std::string text =
      sections_block({api_item(answer_cdn, {.code = "W1"}), api_item(answer_cdn, {.code = "W2"}), api_item(answer_cdn, {.code = "CUT"})}, "")
          .dump();
  const std::size_t cut = text.find("CUT") + 10;
  const answer_reading reading = read_answer_value(std::string_view(text).substr(0, cut));
  EXPECT_FALSE(reading.complete);
  std::vector<std::string> shortcodes;
  for (const auto& post : reading.posts) shortcodes.push_back(post.shortcode);
  EXPECT_EQ(shortcodes, (std::vector<std::string>{"W1", "W2"}));
}

TEST(read_answer_value, holds_little_of_an_answer_however_large_and_stops_at_its_bound) {
  // Many records of no use to a post are dropped as they close: the answer is read whole.
  json filler = json::array();
  for (int i = 0; i < 200000; ++i) filler.push_back({{"id", i}, {"flags", {1, 2, 3}}});
  json answer = {{"data", {{"xdt_big", {{"items", filler}}}}}};
  answer["data"]["xdt_big"]["last"] = api_item(answer_cdn, {.code = "LAST"});
  answer_reading reading = read_answer_value(answer.dump());
  EXPECT_FALSE(reading.too_large);
  EXPECT_TRUE(reading.complete);
  ASSERT_EQ(reading.posts.size(), 1u);
  EXPECT_EQ(reading.data_names, std::vector<std::string>{"xdt_big"});

  // A list that a post could use ("edges") is held while it is open, up to the bound.
  answer = json::array({api_item(answer_cdn, {.code = "B1"}), {{"edges", std::vector<int>(400000, 0)}},
                        api_item(answer_cdn, {.code = "B2"})});
  reading = read_answer_value(answer.dump());
  EXPECT_TRUE(reading.too_large);
  EXPECT_FALSE(reading.complete);
  ASSERT_EQ(reading.posts.size(), 1u);
  EXPECT_EQ(reading.posts[0].shortcode, "B1");
}

TEST(read_answer_value, names_a_refusal_and_the_queries_under_data) {
  struct {
    std::string text;
    bool refusal;
    std::vector<std::string> names;
  } cases[] = {
      {R"({"message":"login_required","status":"fail"})", true, {}},
      {R"({"message":"checkpoint_required","checkpoint_url":"/challenge/"})", true, {}},
      {R"({"require_login":true})", true, {}},
      {R"({"require_login":false,"data":{"xdt_q":{},"extensions":1}})", false, {"extensions", "xdt_q"}},
      {R"({"message":"ok"})", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const answer_reading reading = read_answer_value(c.text);
    EXPECT_EQ(reading.sign_in_refusal, c.refusal);
    EXPECT_EQ(reading.data_names, c.names);
  }
}

}  // namespace
