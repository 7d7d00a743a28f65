// A browser capture made by a real browser, then imported: Debian's Chromium, headless, shows the
// fake service's hashtag page and saves what it received as Chromium's own export does; the
// import takes the posts from it, saves the pictures the browser loaded from the capture's bytes
// and fetches only the rest, and the report page says where the posts came from.
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "collect/files/collection_record.hpp"
#include "support/report_browser.hpp"
#include "support/run_fixture.hpp"
#include "support/sheet_reader.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

class capture_in_browser : public run_fixture {
 protected:
  // How many requests reached each media path so far.
  std::map<std::string, int> media_requests() const {
    std::map<std::string, int> counts;
    for (const auto& request : service.requests()) {
      if (request.path.starts_with("/media/")) ++counts[request.path];
    }
    return counts;
  }
};

TEST_F(capture_in_browser, an_import_of_chromiums_capture_fetches_only_what_the_page_did_not_load) {
  if (!can_drive_a_browser()) GTEST_SKIP() << "no Chromium here to make a capture (under wine, or not installed)";
  // The page shows a photo's picture, a video's cover and a carousel's first picture; the
  // videos and the carousel's other files are the import's to fetch.
  // Its pictures are ones the browser decodes: it keeps no bytes of a picture it could not.
  const auto post = [this](item_spec wanted) {
    wanted.picture_extension = ".png";
    return item(wanted);
  };
  service.set_look_up(look_up_answer({post({.code = "A1", .caption = "evening #sunset"}),
                                      post({.code = "V2", .user = "bob", .caption = "a video #sunset", .media_type = 2}),
                                      post({.code = "C3", .user = "carol", .caption = "three #sunset", .media_type = 8,
                                            .children = {1, 2, 1}}),
                                      post({.code = "P4", .user = "dan", .caption = "late #sunset"})},
                                     ""));
  const fs::path har = root / "sunset.har";
  const json made = capture_page(service.url() + "/explore/tags/sunset/", har, "window.pictures_shown === true");
  ASSERT_FALSE(made.is_discarded());
  std::set<std::string> loaded;  // media paths whose bytes the capture holds
  for (const auto& [address, status, kept] : made["entries"].get<std::vector<std::tuple<std::string, int, json>>>()) {
    if (address.starts_with(service.media_url("")) && status == 200 && !kept.is_null()) {
      loaded.insert(address.substr(service.url().size()));
    }
  }
  ASSERT_EQ(loaded, (std::set<std::string>{"/media/A1.png", "/media/V2.png", "/media/C3_child1.png", "/media/P4.png"}))
      << made.dump();
  const std::map<std::string, int> before = media_requests();

  run_options o = options();
  o.captures = {har};
  const run_result result = scrape_hashtag("sunset", "10", o, context());
  EXPECT_EQ(result.posts, 4);
  const std::map<std::string, int> after = media_requests();

  // Every file is the fake's bytes; those whose bytes the browser kept were saved from them
  // without a request, each other one was asked for once, and nothing else was asked for again
  // (the video's cover that the page showed among it: the post's file is its video).
  const fs::path collection = at("images/#sunset");
  const struct {
    const char* file;
    const char* served_as;
    bool held;
  } files[] = {
      {"alice_A1.jpg", "/media/A1.png", true},           {"bob_V2.mp4", "/media/V2.mp4", false},
      {"carol_C3_1.jpg", "/media/C3_child1.png", true},  {"carol_C3_2.jpg", "/media/C3_child2.png", false},
      {"carol_C3_2.mp4", "/media/C3_child2.mp4", false}, {"carol_C3_3.jpg", "/media/C3_child3.png", false},
      {"dan_P4.jpg", "/media/P4.png", true},
  };
  EXPECT_EQ(result.files, std::size(files));
  std::map<std::string, int> expected = before;
  for (const auto& f : files) {
    SCOPED_TRACE(f.file);
    EXPECT_EQ(file_bytes(collection / f.file), fake_service::media_bytes(f.served_as));
    EXPECT_EQ(loaded.contains(f.served_as), f.held);
    if (!f.held) ++expected[f.served_as];
  }
  EXPECT_EQ(after, expected);
  for (const auto& request : service.requests()) {
    if (!request.path.starts_with("/media/")) {
      EXPECT_EQ(service.count(request.path), 1) << request.path << ": the browser's alone";
    }
  }

  // The sheet has a row for each item of each post, in the order the browser received them.
  const sheet_contents sheet = read_sheet(collection / "instagram_data.xlsx");
  std::vector<std::string> row_files;
  for (std::size_t i = 1; i < sheet.rows.size(); ++i) row_files.push_back(sheet.rows[i][0].value_or(""));
  EXPECT_EQ(row_files, (std::vector<std::string>{"alice_A1.jpg", "bob_V2.mp4", "carol_C3_1.jpg", "carol_C3_2.jpg",
                                                 "carol_C3_3.jpg", "dan_P4.jpg"}));

  collection_record record(collection, "sunset");
  const auto posts = record.collected_posts();
  ASSERT_EQ(posts.size(), 4u);
  for (const auto& saved : posts) EXPECT_EQ(saved.origin, "capture") << saved.shortcode;
  const auto runs = record.runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NE(runs[0].source.find("capture sunset.har"), std::string::npos) << runs[0].source;

  // The report page the import wrote, in the browser: each tile says where its post came from,
  // the runs table names the capture.
  ASSERT_FALSE(result.report.empty());
  const json seen = drive_page(result.report, json::array({
      {{"wait_for", "document.querySelectorAll('#tiles li').length > 0"}},
      {{"eval", "[...document.querySelectorAll('#tiles li .origin')].map(e => e.textContent)"}},
      {{"eval", "[...document.querySelectorAll('#runs tbody tr')].map(r => r.lastElementChild.textContent)"}},
  }));
  ASSERT_FALSE(seen.is_discarded());
  const json& origins = seen["results"][1];
  EXPECT_EQ(origins.size(), std::size(files)) << "a tile for each file" << origins;
  for (const auto& origin : origins) EXPECT_EQ(origin, "from a browser capture");
  const json& sources = seen["results"][2];
  ASSERT_EQ(sources.size(), 1u) << sources;
  EXPECT_NE(sources[0].get<std::string>().find("capture sunset.har"), std::string::npos) << sources;
}

}  // namespace
