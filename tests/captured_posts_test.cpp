// Several captures' posts as one source: each post once, at its first place, its richest copy,
// and the posts held before passed over.
#include "collect/service/captured_posts.hpp"

#include <gtest/gtest.h>

#include "support/fake_service.hpp"
#include "support/har_writer.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

browser_capture capture_of(const fs::path& file, const std::vector<item_spec>& items) {
  std::vector<json> answers;
  for (const auto& item : items) answers.push_back(api_item(answer_cdn, item));
  write_capture(file, har_text({{.url = capture_site + "/api/v1/tags/web_info/?tag_name=sunset",
                                 .body = look_up_answer(answers, "").dump()}}));
  return browser_capture::read(file, capture_site);
}

std::vector<std::string> codes_of(captured_posts& posts) {
  std::vector<std::string> codes;
  while (auto post = posts.next()) codes.push_back(post->shortcode + (post->items.empty() ? "" : "+items"));
  return codes;
}

TEST(captured_posts, a_post_in_two_captures_comes_once_at_its_first_place_with_its_richest_copy) {
  temp_folder folder;
  std::vector<browser_capture> captures;
  captures.push_back(capture_of(folder.path() / "a.har", {{.code = "A1"}, {.code = "B2"}}));
  captures.push_back(capture_of(folder.path() / "b.har", {{.code = "C3"}, {.code = "A1", .media_type = 8, .children = {1, 2}}}));
  captured_posts posts(captures, {});
  EXPECT_EQ(posts.found(), 3u);
  EXPECT_EQ(codes_of(posts), (std::vector<std::string>{"A1+items", "B2", "C3"}));
  EXPECT_EQ(posts.passed_over(), 0u);
}

TEST(captured_posts, the_same_capture_twice_gives_each_post_once_and_held_posts_are_passed_over_and_counted) {
  temp_folder folder;
  std::vector<browser_capture> captures;
  captures.push_back(capture_of(folder.path() / "a.har", {{.code = "A1"}, {.code = "B2"}, {.code = "C3"}}));
  captures.push_back(browser_capture::read(folder.path() / "a.har", capture_site));
  captured_posts posts(captures, {"B2"});
  EXPECT_EQ(codes_of(posts), (std::vector<std::string>{"A1", "C3"}));
  EXPECT_EQ(posts.passed_over(), 1u);
}

}  // namespace
