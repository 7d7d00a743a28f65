// Collecting a hashtag again and again: only new posts, and picking up where a run ended early
// under the settings it ended under.
#include "collect/run/scrape.hpp"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "collect/files/collection_record.hpp"
#include "collect/files/data_exports.hpp"
#include "support/fake_service.hpp"
#include "support/run_error_of.hpp"
#include "support/run_fixture.hpp"
#include "support/sheet_reader.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

const std::string sections_path = "/api/v1/tags/sunset/sections/";

class collecting_again : public run_fixture {
 protected:
  // Three pages: A1 A2 on the look-up, B1 B2 at "p2", C1 C2 at "p3".
  void three_pages() {
    service.set_look_up(look_up_answer({item({.code = "A1"}), item({.code = "A2"})}, "p2"));
    service.set_sections_page("p2", sections_block({item({.code = "B1"}), item({.code = "B2"})}, "p3"));
    service.set_sections_page("p3", sections_block({item({.code = "C1"}), item({.code = "C2"})}, ""));
  }

  run_options only_new() {
    run_options o = options();
    o.only_new = true;
    o.exports = {true, true};
    // A pause before each further page lets the downloads of the posts taken finish first, as
    // they do in a real run, so where a run ends early does not depend on the machine's speed.
    o.pause = 2s;
    return o;
  }

  run_result run_only_new(std::string_view limit, const run_context& c) {
    return scrape_hashtag("sunset", limit, only_new(), c);
  }
  run_result run_only_new(std::string_view limit) { return run_only_new(limit, context()); }

  // The image names that the JSON file lists, in order.
  std::vector<std::string> listed() {
    std::ifstream in(at("images/#sunset/instagram_data.json"));
    const json rows = json::parse(in);
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.at("image_name"));
    return names;
  }

  // The max_id of every further page requested, in order.
  std::vector<std::string> pages_requested() {
    std::vector<std::string> pages;
    for (const auto& request : service.requests()) {
      if (request.path == sections_path) pages.push_back(request.params.at("max_id"));
    }
    return pages;
  }

  int look_ups() {
    int count = 0;
    for (const auto& request : service.requests()) count += request.path == "/api/v1/tags/web_info/";
    return count;
  }

  bool noticed(std::string_view words) {
    for (const auto& e : events) {
      if (e.what == progress_event::type::notice && e.text.find(words) != std::string::npos) return true;
    }
    return false;
  }

  // A context whose run is stopped in the pause before the first further page, once the files
  // of the first page's posts are all fetched.
  run_context stopping_in_first_pause(std::stop_source& stop) {
    run_context c = context();
    c.stop = stop.get_token();
    c.progress = [this, &stop](const progress_event& e) {
      events.push_back(e);
      const bool posts_taken = std::any_of(events.begin(), events.end(), [](const progress_event& earlier) {
        return earlier.what == progress_event::type::post_started;
      });
      if (e.what == progress_event::type::waiting && posts_taken) stop.request_stop();
    };
    return c;
  }
};

TEST_F(collecting_again, only_new_passes_over_what_the_record_holds_even_when_its_files_are_gone) {
  three_pages();
  run_only_new("3");
  EXPECT_EQ(listed(), (std::vector<std::string>{"alice_A1.jpg", "alice_A2.jpg", "alice_B1.jpg"}));

  fs::remove(at("images/#sunset/alice_A1.jpg"));
  fs::rename(at("images/#sunset/alice_A2.jpg"), at("moved_A2.jpg"));
  auto result = run_only_new("2");
  EXPECT_EQ(result.posts, 2);
  EXPECT_TRUE(noticed("passing over the 3 posts already collected"));
  EXPECT_EQ(service.count("/media/A1.jpg"), 1);  // neither fetched again
  EXPECT_EQ(service.count("/media/A2.jpg"), 1);
  // The sheet lists the whole collection, earlier runs' posts first.
  EXPECT_EQ(listed(), (std::vector<std::string>{"alice_A1.jpg", "alice_A2.jpg", "alice_B1.jpg", "alice_B2.jpg",
                                                "alice_C1.jpg"}));

  // Without the option a run takes the first posts, as always, and lists only them.
  run_options plain = only_new();
  plain.only_new = false;
  result = scrape_hashtag("sunset", "2", plain, context());
  EXPECT_EQ(result.posts, 2);
  EXPECT_EQ(service.count("/media/A1.jpg"), 2);  // its file was gone
  EXPECT_EQ(listed(), (std::vector<std::string>{"alice_A1.jpg", "alice_A2.jpg"}));

  // Every run adds to the record; the posts collected again keep their places.
  result = run_only_new("10");
  EXPECT_EQ(result.posts, 1);
  EXPECT_EQ(listed(), (std::vector<std::string>{"alice_A1.jpg", "alice_A2.jpg", "alice_B1.jpg", "alice_B2.jpg",
                                                "alice_C1.jpg", "alice_C2.jpg"}));
  SKIP_REST_WITHOUT_SHEET_READER();
  const auto sheet = read_sheet(at("images/#sunset/instagram_data.xlsx"));
  ASSERT_EQ(sheet.rows.size(), 7u);
  EXPECT_EQ(sheet.rows[6][0], "alice_C2.jpg");
}

TEST_F(collecting_again, a_run_that_ended_early_is_picked_up_where_it_ended_without_a_page_read_twice) {
  struct {
    const char* name;
    bool refused;  ///< the service refuses the next page; otherwise the person stops the run
  } cases[] = {{"stopped", false}, {"refused", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_folder own_root;
    root = own_root.path();
    three_pages();
    const auto pages_before = pages_requested();
    // The first run ends after A1 and A2.
    if (c.refused) {
      service.push_answer(sections_path, {.status = 401, .body = "{}"});
      const auto refused = run_error_of([&] { run_only_new("10"); });
      ASSERT_TRUE(refused);
      EXPECT_EQ(refused->kind(), error_kind::login_required);
    } else {
      std::stop_source stop;
      const auto first = run_only_new("10", stopping_in_first_pause(stop));
      EXPECT_TRUE(first.stopped);
      EXPECT_EQ(first.posts, 2);
    }
    events.clear();
    const auto result = run_only_new("10");
    EXPECT_EQ(result.posts, 4);
    EXPECT_TRUE(noticed("Going on where the last run stopped, passing over the 2 posts already collected"));
    auto pages = pages_requested();
    pages.erase(pages.begin(), pages.begin() + static_cast<std::ptrdiff_t>(pages_before.size()));
    // The refused page is asked for again, as it must be; no page that was read is.
    if (c.refused) {
      EXPECT_EQ(pages, (std::vector<std::string>{"p2", "p2", "p3"}));
    } else {
      EXPECT_EQ(pages, (std::vector<std::string>{"p2", "p3"}));
    }
    EXPECT_EQ(listed(), (std::vector<std::string>{"alice_A1.jpg", "alice_A2.jpg", "alice_B1.jpg", "alice_B2.jpg",
                                                  "alice_C1.jpg", "alice_C2.jpg"}));
    // A run that went to its end leaves no position: the next starts at the top for new posts.
    EXPECT_FALSE(collection_record(at("images/#sunset"), "sunset").position());
  }
  EXPECT_EQ(look_ups(), 2);  // once per first run: the runs that went on did not look up again
}

TEST_F(collecting_again, a_position_the_service_no_longer_takes_starts_the_listing_at_the_top) {
  three_pages();
  std::stop_source stop;
  run_only_new("10", stopping_in_first_pause(stop));
  service.push_answer(sections_path, {.status = 404, .body = "{}"});
  events.clear();
  const auto result = run_only_new("10");
  EXPECT_TRUE(noticed("The service no longer takes the place where the last run stopped, so the listing starts "
                      "from the top, passing over the 2 posts already collected."));
  EXPECT_EQ(result.posts, 4);
  EXPECT_EQ(look_ups(), 2);
  EXPECT_EQ(service.count("/media/A1.jpg"), 1);
  EXPECT_EQ(listed(), (std::vector<std::string>{"alice_A1.jpg", "alice_A2.jpg", "alice_B1.jpg", "alice_B2.jpg",
                                                "alice_C1.jpg", "alice_C2.jpg"}));
}

TEST_F(collecting_again, a_kept_position_that_is_not_ours_is_never_sent_to_the_service) {
  three_pages();
  std::stop_source stop;
  run_only_new("10", stopping_in_first_pause(stop));
  for (const std::string& position :
       {std::string("garbage"), std::string(20000, '['), std::string(R"({"shape":"sections","max_id":7})"),
        std::string(R"({"shape":"elsewhere","max_id":"p2","page":"","media_ids":"[]"})")}) {
    SCOPED_TRACE(position.substr(0, 60));
    collection_record(at("images/#sunset"), "sunset")
        .keep_position({"sunset", position, service.url(), "kind=any since= until="});
    events.clear();
    const auto pages_before = pages_requested().size();
    run_only_new("0");  // looks up only: where the listing starts is what counts
    EXPECT_TRUE(noticed("Only new posts: passing over the 2 posts already collected."));
    EXPECT_EQ(pages_requested().size(), pages_before);
  }
}

TEST_F(collecting_again, a_position_kept_under_other_settings_is_not_used) {
  struct {
    const char* name;
    kept_position kept;  ///< as an earlier run with other settings left it; the run asks for videos
  } cases[] = {
      {"another service address", {"sunset", "", "http://elsewhere.test", "kind=videos since= until="}},
      {"another kind", {"sunset", "", "", "kind=pictures since= until="}},
      {"other days", {"sunset", "", "", "kind=videos since=2026-01-01 until="}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_folder own_root;
    root = own_root.path();
    // Page 1 holds a video; page 2, where an earlier run stopped, holds another.
    service.set_look_up(look_up_answer({item({.code = "V1", .media_type = 2})}, "p2"));
    service.set_sections_page("p2", sections_block({item({.code = "V2", .media_type = 2})}, ""));
    run_options o = only_new();
    o.filters.kind = media_kind::videos;
    fs::create_directories(at("images/#sunset"));
    kept_position kept = c.kept;
    kept.position = R"({"shape":"sections","max_id":"p2","page":"","media_ids":"[]"})";
    if (kept.service.empty()) kept.service = service.url();
    collection_record(at("images/#sunset"), "sunset").keep_position(kept);
    events.clear();
    const auto pages_before = pages_requested().size();
    const int look_ups_before = look_ups();

    const auto result = scrape_hashtag("sunset", "10", o, context());
    EXPECT_TRUE(noticed("The last run stopped under other settings (service address, kind or days), so the listing "
                        "starts from the top, passing over the 0 posts already collected."));
    EXPECT_EQ(look_ups(), look_ups_before + 1);  // from the top
    EXPECT_EQ(pages_requested().size(), pages_before + 1);
    EXPECT_EQ(result.posts, 2);  // the video before the kept place is not missed
    EXPECT_EQ(listed(), (std::vector<std::string>{"alice_V1.mp4", "alice_V2.mp4"}));
  }
}

}  // namespace
