// The kind and date filters, through whole runs against the fake service.
#include "collect/run/post_filters.hpp"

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

// 2026-01-01T00:00:00Z and the seconds around it.
constexpr std::int64_t new_year = 1767225600;
constexpr std::int64_t seconds_a_day = 24 * 3600;

TEST_F(run_fixture, filters_take_the_posts_of_a_kind_and_of_the_days_asked_for) {
  // Not in time order, as the listing is not.
  const std::vector<item_spec> posts = {
      {.code = "P", .media_type = 1, .taken_at = new_year},                                  // first second
      {.code = "V", .media_type = 2, .taken_at = new_year + 31 * seconds_a_day - 1},                   // last second
      {.code = "M", .media_type = 8, .children = {1, 2}, .taken_at = new_year + 14 * seconds_a_day},  // mixed
      {.code = "CP", .media_type = 8, .children = {1, 1}, .taken_at = new_year - 1},
      {.code = "CV", .media_type = 8, .children = {2, 2}, .taken_at = new_year + 31 * seconds_a_day},
  };
  struct {
    filter_choices filters;
    const char* limit;
    std::vector<std::string> taken;
  } cases[] = {
      {{media_kind::pictures, "", ""}, "10", {"P", "CP"}},
      {{media_kind::videos, "", ""}, "10", {"V", "CV"}},
      {{media_kind::videos, "", ""}, "1", {"V"}},  // the limit counts posts that pass
      {{media_kind::any, "2026-01-01", "2026-01-31"}, "10", {"P", "V", "M"}},
      {{media_kind::any, "2026-02-01", ""}, "10", {"CV"}},
      {{media_kind::any, "", "2025-12-31"}, "10", {"CP"}},
      {{media_kind::videos, " 2026-01-01 ", "2026-01-31"}, "10", {"V"}},
  };
  std::vector<json> items;
  for (const auto& post : posts) items.push_back(item(post));
  service.set_look_up(look_up_answer(items, ""));
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.taken));
    temp_folder own_root;
    root = own_root.path();
    run_options o = options();
    o.filters = c.filters;
    o.exports.json = true;
    scrape_hashtag("sunset", c.limit, o, context());
    std::ifstream in(at("images/#sunset/instagram_data.json"));
    std::vector<std::string> taken;
    for (const auto& row : json::parse(in)) {
      if (taken.empty() || taken.back() != row.at("shortcode")) taken.push_back(row.at("shortcode"));
    }
    EXPECT_EQ(taken, c.taken);
  }
}

TEST_F(run_fixture, a_date_range_that_the_listing_does_not_reach_ends_the_search_with_a_line) {
  std::vector<json> first, second;
  for (int i = 0; i < 200; ++i) first.push_back(item({.code = "N" + std::to_string(i), .taken_at = new_year}));
  for (int i = 200; i < 400; ++i) second.push_back(item({.code = "N" + std::to_string(i), .taken_at = new_year}));
  second[150] = item({.code = "OLD", .taken_at = new_year - 400 * seconds_a_day});  // 351st: past the search
  service.set_look_up(look_up_answer(first, "p2"));
  service.set_sections_page("p2", sections_block(second, ""));
  run_options o = options();
  o.filters.until = "2025-01-01";
  const auto result = scrape_hashtag("sunset", "5", o, context());
  EXPECT_TRUE(result.gave_up_on_dates);
  EXPECT_EQ(result.posts, 0);
  EXPECT_EQ(service.count_starting_with("/media/"), 0);
  ASSERT_FALSE(events.empty());
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const progress_event& e) {
    return e.text == "Stopped looking: the last 300 posts of the listing were all outside the dates until 2025-01-01.";
  }));
}

TEST_F(run_fixture, filters_that_cannot_be_used_are_refused_before_the_service_is_asked) {
  struct {
    filter_choices filters;
    const char* words;
  } cases[] = {
      {{media_kind::any, "2026-02-30", ""}, "The from date \"2026-02-30\" is not a day written as YYYY-MM-DD"},
      {{media_kind::any, "", "2026/01/31"}, "The until date \"2026/01/31\" is not a day written as YYYY-MM-DD"},
      {{media_kind::any, "yesterday", ""}, "is not a day written as YYYY-MM-DD"},
      {{media_kind::any, "2026-02-01", "2026-01-01"},
       "The date range begins after it ends: from 2026-02-01 to 2026-01-01. Swap the two dates."},
      {{media_kind::any, "1969-12-31", ""},
       "The from date \"1969-12-31\" is outside the days that posts have: give a day from 1970-01-01 to 9999-12-31."},
      {{media_kind::any, "", "0001-01-01"}, "give a day from 1970-01-01 to 9999-12-31"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    run_options o = options();
    o.filters = c.filters;
    const auto error = run_error_of([&] { scrape_hashtag("sunset", "1", o, context()); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), error_kind::bad_input);
    EXPECT_NE(std::string(error->what()).find(c.words), std::string::npos) << error->what();
  }
  EXPECT_TRUE(service.requests().empty());
}

}  // namespace
