// What the service's answers mean, and the recorded answers read into posts.
#include "collect/service/service_answers.hpp"

#include "collect/run/media_rows.hpp"

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "support/fake_service.hpp"
#include "support/run_error_of.hpp"

namespace {

using namespace tagharvest;
using tagharvest::testing::load_fixture;
using tagharvest::testing::run_error_of;
using nlohmann::json;

// The expected values are positions and contents of one recorded answer, so replacing the fixture
// means reading them off again. The page and its number of posts are asserted, not just expected,
// because the indexing below would run past the vector if the page came back short.
TEST(parse_look_up, recorded_sections_answer_gives_top_then_recent_posts) {
  const auto page = parse_look_up(load_fixture("tags-sections-2021.json"));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->posts.size(), 33u);
  EXPECT_TRUE(page->more_available);
  EXPECT_EQ(page->next_max_id.substr(0, 10), "QVFEd2hxRH");  // the recent block's cursor
  // An id of this size lies above 2^53, so passing it through a double would round its last
  // digits.
  EXPECT_EQ(page->next_media_ids, "[2688047656839035667]");  // 64-bit id kept exactly

  const auto& carousel = page->posts[0];
  EXPECT_EQ(carousel.shortcode, "CVG1NZwKCtL");
  EXPECT_EQ(carousel.type_name, "GraphSidecar");
  EXPECT_EQ(carousel.owner_username, "alicjachrzaszczviolin");
  EXPECT_EQ(carousel.id, "2686068245242850123");
  ASSERT_EQ(carousel.items.size(), 3u);
  EXPECT_TRUE(carousel.items_problem.empty());
  // A carousel parent has no picture of its own: its first child's largest one stands for it.
  EXPECT_EQ(carousel.media_url, carousel.items[0].display_url);
  EXPECT_NE(carousel.media_url.find("/e35/245537377"), std::string::npos);

  // The sum counts past the nine top posts to the eighth post of the recent block, so this also
  // pins the order in which the two blocks are joined.
  const auto& video = page->posts[9 + 7];
  EXPECT_EQ(video.shortcode, "CVOESItqO-d");
  EXPECT_EQ(video.type_name, "GraphVideo");
  EXPECT_TRUE(video.is_video);
  ASSERT_TRUE(video.video_url);
  EXPECT_TRUE(video.video_url->starts_with("https://"));
  EXPECT_EQ(video.caption_hashtags, std::vector<std::string>{"cocacola"});
  // With value_or(0) a missing time is a plain failed comparison, not a read of an empty optional.
  EXPECT_GT(video.taken_at.value_or(0), 1600000000);  // 2020 or later
}

// The nodes of this answer carry no user name, so owner_username has to stay an empty optional; an
// empty string would still count as a value. Index 9 is the first post after the nine top ones.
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

// An empty optional says that the hashtag is unknown, which a caller can tell apart from a page
// without posts. Null data, data with nothing but a name, and a null hashtag lead to it, and none
// of them may throw.
TEST(parse_look_up, unknown_hashtag_answers_give_nothing) {
  EXPECT_FALSE(parse_look_up(json::parse(R"({"data": null})")));
  EXPECT_FALSE(parse_look_up(json::parse(R"({"data": {"name": "x"}})")));
  EXPECT_FALSE(parse_graphql_page(json::parse(R"({"data": {"hashtag": null}})")));
}

// A given __typename is kept without its XDT prefix. When there is none, is_video set to true
// gives GraphVideo, and without that flag the fallback is GraphImage.
TEST(raw_from_graphql_node, type_name_loses_xdt_prefix_or_follows_the_video_flag) {
  EXPECT_EQ(raw_from_graphql_node({{"shortcode", "a"}, {"__typename", "XDTGraphSidecar"}})["__typename"], "GraphSidecar");
  EXPECT_EQ(raw_from_graphql_node({{"shortcode", "a"}, {"is_video", true}})["__typename"], "GraphVideo");
  EXPECT_EQ(raw_from_graphql_node({{"shortcode", "a"}})["__typename"], "GraphImage");
}

// User name and shortcode become parts of file names, so a separator of either kind or a bare ".."
// has to be stopped before a path is built from them. The shortcode is also required: empty,
// numeric or absent, it is refused as a bad response.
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
  // A dot inside a name, underscores and a trailing hyphen are legitimate; a stricter check that
  // refused them would turn real posts away.
  EXPECT_NO_THROW(post_from_raw({{"shortcode", "CVOE4ehrOT-"}, {"owner", {{"username", "lauremrc_.x"}}}}));
}

// Candidates compare by area: 100 x 100 is 10,000, while 640 x 800 and 800 x 640 both give
// 512,000, and on that tie the earlier one stays. A null caption leaves caption_hashtags without a
// value too, because an empty list would claim that the post has no hashtags.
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
  EXPECT_EQ(post.video_url, "https://a/v.mp4");
  // This is 2^64 - 1, which fits an unsigned 64-bit integer but not a signed one, so the id must
  // not pass through std::int64_t on its way to text.
  EXPECT_EQ(post.id, "18446744073709551615");
  EXPECT_EQ(post.taken_at, 5);
  EXPECT_TRUE(post.is_video);
  EXPECT_FALSE(post.caption.has_value());
  EXPECT_FALSE(post.caption_hashtags.has_value());
}

}  // namespace

namespace {

// Numbers from the service are read only within their range: no conversion or product of
// them can overflow, and a time no post can have is left out.
TEST(post_from_raw, numbers_out_of_range_are_unknown_never_converted) {
  // The real picture comes last, so it wins only if the three before it are ruled out. The
  // negative one is the subtle case: -640 times -800 is also 512,000, and being earlier it would
  // win the tie if the signs were not checked.
  const json item = json::parse(R"({"code": "Abc", "pk": 1, "media_type": 1, "taken_at": 5,
    "image_versions2": {"candidates": [
      {"width": 1e300, "height": 1e300, "url": "https://a/huge.jpg"},
      {"width": 9223372036854775807, "height": 9223372036854775807, "url": "https://a/max.jpg"},
      {"width": -640, "height": -800, "url": "https://a/negative.jpg"},
      {"width": 640, "height": 800, "url": "https://a/real.jpg"}]}})");
  EXPECT_EQ(post_from_raw(raw_from_api_item(item)).media_url, "https://a/real.jpg");

  // A time is read only as a whole number from 0 to the last second of 9999, both ends included. A
  // fraction is not rounded and a string of digits is not parsed; both come back as unknown.
  struct {
    json taken_at;
    std::optional<std::int64_t> read;
  } times[] = {
      {1634424308, 1634424308},
      {0, 0},
      {253402300799ll, 253402300799ll},  // the last second of 9999
      {253402300800ll, std::nullopt},
      {1000000000000ll, std::nullopt},
      {-5, std::nullopt},
      {1.5, std::nullopt},
      {"1634424308", std::nullopt},
  };
  for (const auto& t : times) {
    SCOPED_TRACE(t.taken_at.dump());
    EXPECT_EQ(post_from_raw({{"shortcode", "Cx9"}, {"taken_at_timestamp", t.taken_at}}).taken_at, t.read);
  }
}

TEST(post_from_raw, a_post_past_the_bounds_is_cut_or_refused_never_taken_whole) {
  // A caption of a megabyte keeps its first 64 KiB, cut at a character's edge.
  std::string caption = "#big ";
  while (caption.size() < (1u << 20)) caption += "é";
  const post_record captioned = post_from_raw({{"shortcode", "Cx9"},
                                               {"edge_media_to_caption", {{"edges", {{{"node", {{"text", caption}}}}}}}}});
  ASSERT_TRUE(captioned.caption);
  // The opening "#big " takes 5 bytes and each "é" 2, so a cut at 65,536 bytes would split a
  // character. The text kept is 5 + 2 x 32,765 = 65,535 bytes, which is why the lower bound leaves
  // room for one byte less than the limit.
  EXPECT_LE(captioned.caption->size(), max_caption_bytes);
  EXPECT_GT(captioned.caption->size(), max_caption_bytes - 2);
  EXPECT_TRUE(captioned.caption->ends_with("é"));
  EXPECT_EQ(captioned.caption_hashtags, std::vector<std::string>{"big"});

  // A carousel of 2,000 items fails when it is taken, and names why.
  json edges = json::array();
  for (int i = 0; i < 2000; ++i) edges.push_back({{"node", {{"display_url", "u" + std::to_string(i)}}}});
  const post_record carousel = post_from_raw(
      {{"shortcode", "Cx9"}, {"__typename", "GraphSidecar"}, {"edge_sidecar_to_children", {{"edges", edges}}}});
  // Over the limit, no items are kept at all, so a shortened carousel cannot pass for a complete
  // one. Reading the post does not throw; the failure waits until rows_of_post asks for its rows.
  EXPECT_TRUE(carousel.items.empty());
  const auto error = run_error_of([&] { rows_of_post(carousel, "https://www.instagram.com"); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind(), error_kind::bad_response);
  EXPECT_NE(std::string(error->what()).find("2000 items, more than any post of the service holds (100)"), std::string::npos)
      << error->what();
}

// The cases walk down the nesting, from the list of children through edges and node to
// display_url, breaking one level at a time. Each message must name the level that broke.
TEST(post_from_raw, a_broken_list_of_items_fails_the_post_when_it_is_taken) {
  struct {
    json children;
    std::string says;
  } cases[] = {
      {nullptr, "without its \"edge_sidecar_to_children\" field"},
      {json::object(), "without its \"edges\" field"},
      {{{"edges", 5}}, "with a malformed list of items"},
      {{{"edges", json::array({json::object()})}}, "without its \"node\" field"},
      {{{"edges", json::array({{{"node", json::object()}}})}}, "without its \"display_url\" field"},
      {{{"edges", json::array({{{"node", {{"display_url", 3}}}}})}}, "with a malformed address"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    json raw = {{"shortcode", "Cx9"}, {"__typename", "GraphSidecar"}};
    // A null in the table means that the field is left out of the post; a JSON null is not sent.
    if (!c.children.is_null()) raw["edge_sidecar_to_children"] = c.children;
    const post_record post = post_from_raw(raw);  // the listing goes on past it
    const auto error = run_error_of([&] { rows_of_post(post, "https://www.instagram.com"); });
    ASSERT_TRUE(error) << "accepted";
    EXPECT_EQ(error->kind(), error_kind::bad_response);
    EXPECT_EQ(std::string(error->what()), "The service sent the multi-media post Cx9 " + c.says + ".");
  }
}

// The is_video flag decides, not the presence of an address: the first item loses its video_url,
// while the third stays a video although it has none.
TEST(post_from_raw, a_video_item_keeps_its_video_and_a_picture_item_never_has_one) {
  const json raw = json::parse(R"({"shortcode": "Cx9", "__typename": "GraphSidecar",
    "edge_sidecar_to_children": {"edges": [
      {"node": {"display_url": "u1", "is_video": false, "video_url": "ignored.mp4"}},
      {"node": {"display_url": "u2", "is_video": true, "video_url": "v2.mp4"}},
      {"node": {"display_url": "u3", "is_video": true}}]}})");
  const post_record post = post_from_raw(raw);
  ASSERT_EQ(post.items.size(), 3u);
  EXPECT_FALSE(post.items[0].video_url);
  EXPECT_EQ(post.items[1].video_url, "v2.mp4");
  EXPECT_TRUE(post.items[2].is_video);
  EXPECT_FALSE(post.items[2].video_url);
}

}  // namespace
