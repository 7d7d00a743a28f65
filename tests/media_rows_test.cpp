// Rows of photo, video and multi-media posts.
#include "collect/run/media_rows.hpp"

#include <gtest/gtest.h>

#include "collect/run/media_downloads.hpp"
#include "collect/base/run_error.hpp"
#include "collect/service/service_protocol.hpp"
#include "support/run_error_of.hpp"

namespace {

using namespace tagharvest;
using tagharvest::testing::run_error_of;

// Builds sample posts in memory and checks what is derived from them: spreadsheet rows, file names
// that Windows accepts, and the list of files to save. The row and file tests start from one photo
// post, or from the multi-media post built on top of it, and change just the fields they are
// about, so an expected string such as "alice_Cx9.jpg" traces back to the owner and shortcode set
// here. The last test ties the outputs together: the name in a row must equal the name of the
// saved file.
post_record photo_of_alice() {
  post_record post;
  post.shortcode = "Cx9";
  post.owner_username = "alice";
  post.caption = "Evening #sunset #beach";
  post.caption_hashtags = std::vector<std::string>{"sunset", "beach"};
  post.type_name = "GraphImage";
  post.media_url = "https://cdn.example/cx9.jpg";
  return post;
}

// Takes over the photo's owner, caption and hashtags, and its media_url too, which lets the tests
// tell an item's address from the post's own. The order of `urls` becomes the order of the items
// and so decides their numbers.
post_record sidecar_of_alice(const std::vector<std::string>& urls) {
  post_record post = photo_of_alice();
  post.type_name = "GraphSidecar";
  for (const auto& url : urls) post.items.push_back({false, url, std::nullopt});
  return post;
}

TEST(rows_of_post, photo_gives_one_row_with_links_caption_and_joined_hashtags) {
  const auto rows = rows_of_post(photo_of_alice(), protocol::service_url);
  // The values are positional: file name, username, profile address, media address, embed address,
  // caption, description.
  const media_row expected{"alice_Cx9.jpg",
                           "alice",
                           "https://www.instagram.com/alice/",
                           "https://cdn.example/cx9.jpg",
                           "https://www.instagram.com/p/Cx9/embed/",
                           "Evening #sunset #beach",
                           "sunset, beach"};
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], expected);
}

TEST(rows_of_post, video_gets_mp4_name_and_keeps_the_post_media_address) {
  auto post = photo_of_alice();
  post.is_video = true;
  // The post has no video_url, and the row must come out all the same; files_of_post refuses such
  // a video.
  const auto rows = rows_of_post(post, protocol::service_url);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].file_name, "alice_Cx9.mp4");
  EXPECT_EQ(rows[0].media_url, "https://cdn.example/cx9.jpg");
}

TEST(rows_of_post, empty_or_unavailable_values_are_absent) {
  struct case_t {
    const char* name;
    // A plain function pointer will do because the lambdas capture nothing. Each one edits a fresh
    // post, so no case affects the next.
    void (*change)(post_record&);
    std::optional<std::string> username, caption, description;
    std::string file_name, profile_url;
  } cases[] = {
      {"empty caption", [](post_record& p) { p.caption = ""; p.caption_hashtags = std::vector<std::string>{}; },
       "alice", std::nullopt, std::nullopt, "alice_Cx9.jpg", "https://www.instagram.com/alice/"},
      {"caption without hashtags", [](post_record& p) { p.caption_hashtags = std::vector<std::string>{}; },
       "alice", "Evening #sunset #beach", std::nullopt, "alice_Cx9.jpg", "https://www.instagram.com/alice/"},
      {"caption unavailable", [](post_record& p) { p.caption.reset(); p.caption_hashtags.reset(); },
       "alice", std::nullopt, std::nullopt, "alice_Cx9.jpg", "https://www.instagram.com/alice/"},
      {"owner unavailable", [](post_record& p) { p.owner_username.reset(); },
       std::nullopt, "Evening #sunset #beach", "sunset, beach", "_Cx9.jpg", "https://www.instagram.com//"},
      {"owner empty", [](post_record& p) { p.owner_username = ""; },
       std::nullopt, "Evening #sunset #beach", "sunset, beach", "_Cx9.jpg", "https://www.instagram.com//"},
      {"hashtags a and b", [](post_record& p) { p.caption_hashtags = std::vector<std::string>{"a", "b"}; },
       "alice", "Evening #sunset #beach", "a, b", "alice_Cx9.jpg", "https://www.instagram.com/alice/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto post = photo_of_alice();
    c.change(post);
    const auto rows = rows_of_post(post, protocol::service_url);
    // Fatal, since rows[0] below would read past the end of an empty vector. It ends the whole
    // test, so later cases do not run.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].username, c.username);
    EXPECT_EQ(rows[0].caption, c.caption);
    EXPECT_EQ(rows[0].description, c.description);
    EXPECT_EQ(rows[0].file_name, c.file_name);
    EXPECT_EQ(rows[0].profile_url, c.profile_url);
  }
}

TEST(rows_of_post, sidecar_gives_a_numbered_row_per_item_with_shared_values) {
  const auto rows = rows_of_post(sidecar_of_alice({"u1", "u2", "u3"}), protocol::service_url);
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Indexes start at 0 and file numbers at 1: i = 0 expects "alice_Cx9_1.jpg" with address "u1".
    EXPECT_EQ(rows[i].file_name, "alice_Cx9_" + std::to_string(i + 1) + ".jpg");
    EXPECT_EQ(rows[i].media_url, "u" + std::to_string(i + 1));
    EXPECT_EQ(rows[i].profile_url, "https://www.instagram.com/alice/");
    EXPECT_EQ(rows[i].embed_url, "https://www.instagram.com/p/Cx9/embed/");
    EXPECT_EQ(rows[i].caption, "Evening #sunset #beach");
    EXPECT_EQ(rows[i].description, "sunset, beach");
    // One copy for the post, however many rows: a long caption over a hundred items stays small.
    EXPECT_EQ(rows[i].caption.operator->(), rows[0].caption.operator->());
    // operator-> gives the address of the held text, so this compares identity: two equal copies
    // would pass the text checks above and fail here.
    EXPECT_EQ(rows[i].description.operator->(), rows[0].description.operator->());
  }
}

TEST(rows_of_post, sidecar_numbers_past_nine_without_leading_zeros) {
  std::vector<std::string> urls;
  for (int i = 1; i <= 11; ++i) urls.push_back("u" + std::to_string(i));
  const auto rows = rows_of_post(sidecar_of_alice(urls), protocol::service_url);
  ASSERT_EQ(rows.size(), 11u);
  // Index 8 is the ninth item, so these three lines cross from one digit to two. Padding to the
  // width of the count would give "_09" here.
  EXPECT_EQ(rows[8].file_name, "alice_Cx9_9.jpg");
  EXPECT_EQ(rows[9].file_name, "alice_Cx9_10.jpg");
  EXPECT_EQ(rows[10].file_name, "alice_Cx9_11.jpg");
}

TEST(rows_of_post, sidecar_video_item_keeps_jpg_name_and_display_address) {
  auto post = sidecar_of_alice({"u1", "u2"});
  post.is_video = true;  // never read for a multi-media post
  // The row describes the item's picture, so it keeps .jpg and "u2"; "v2.mp4" shows up only in
  // files_of_post.
  post.items[1] = {true, "u2", "v2.mp4"};
  const auto rows = rows_of_post(post, protocol::service_url);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].file_name, "alice_Cx9_2.jpg");
  EXPECT_EQ(rows[1].media_url, "u2");
}

TEST(rows_of_post, sidecar_with_no_items_gives_no_rows) {
  // The post still has the media_url of the photo it was built from; a sidecar without items must
  // not fall back to it.
  EXPECT_TRUE(rows_of_post(sidecar_of_alice({}), protocol::service_url).empty());
}

TEST(rows_of_post, type_name_must_match_sidecar_exactly) {
  auto post = sidecar_of_alice({"u1", "u2"});
  // With the case changed the post counts as a single photo: its two items are ignored and its own
  // media_url is used.
  post.type_name = "graphsidecar";
  const auto rows = rows_of_post(post, protocol::service_url);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].file_name, "alice_Cx9.jpg");
  EXPECT_EQ(rows[0].media_url, "https://cdn.example/cx9.jpg");
}

// The part before the first dot decides, in capitals or not, and all of it has to match: "com1" is
// a device, while "com10" and "console" merely begin like one. A reserved name keeps its spelling
// behind the underscore.
TEST(safe_file_name, device_names_that_windows_reserves_get_an_underscore) {
  struct {
    std::string name;
    std::string safe;
  } cases[] = {
      {"con.artist_Cx9.jpg", "_con.artist_Cx9.jpg"},  // the part before the first dot is "con"
      {"CON.jpg", "_CON.jpg"},
      {"Aux.b_C1_2.mp4", "_Aux.b_C1_2.mp4"},
      {"nul", "_nul"},
      {"prn.x_C1.jpg", "_prn.x_C1.jpg"},
      {"com1.x_C1.jpg", "_com1.x_C1.jpg"},
      {"LPT9.x_C1.jpg", "_LPT9.x_C1.jpg"},
      {"con_Cx9.jpg", "con_Cx9.jpg"},  // "con_Cx9" is no device
      {"com0.x_C1.jpg", "com0.x_C1.jpg"},
      {"com10.x_C1.jpg", "com10.x_C1.jpg"},
      {"console.x_C1.jpg", "console.x_C1.jpg"},
      {"alice_Cx9.jpg", "alice_Cx9.jpg"},
  };
  for (const auto& c : cases) EXPECT_EQ(safe_file_name(c.name), c.safe) << c.name;
}

TEST(files_of_post, each_file_as_saved_and_listed_with_a_video_beside_its_picture) {
  auto post = sidecar_of_alice({"u1", "u2"});
  // An owner whose name begins with a device name: the file names need the underscore, while the
  // profile address must keep the name as it is.
  post.owner_username = "con.artist";
  post.items[1] = {true, "u2", "v2.mp4"};
  const auto files = files_of_post(post);
  // Two items give three files: the video item yields its picture and its video, both under number
  // 2.
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].name, "_con.artist_Cx9_1.jpg");
  EXPECT_EQ(files[1].name, "_con.artist_Cx9_2.jpg");
  EXPECT_EQ(files[2].name, "_con.artist_Cx9_2.mp4");
  EXPECT_EQ(files[2].url, "v2.mp4");
  const auto rows = rows_of_post(post, protocol::service_url);
  EXPECT_EQ(rows[0].file_name, files[0].name);  // the sheet names the files as saved
  EXPECT_EQ(rows[0].profile_url, "https://www.instagram.com/con.artist/");

  auto video = photo_of_alice();
  video.is_video = true;
  // A single video post without video_url is an error, not a quiet fall back to the picture at
  // media_url.
  const auto no_video_address = run_error_of([&] { files_of_post(video); });
  ASSERT_TRUE(no_video_address) << "a video without its address was accepted";
  EXPECT_EQ(no_video_address->kind(), error_kind::bad_response);
  video.video_url = "v.mp4";
  // Unlike a video item of a sidecar, a single video post gives the video alone, with no picture
  // beside it.
  ASSERT_EQ(files_of_post(video).size(), 1u);
  EXPECT_EQ(files_of_post(video)[0].name, "alice_Cx9.mp4");
  EXPECT_EQ(files_of_post(video)[0].url, "v.mp4");
}

}  // namespace
