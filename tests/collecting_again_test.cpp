// Collecting a hashtag again and again: only new posts, picking up where a run ended early,
// the kind and date filters, and the CSV and JSON files beside the sheet.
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

// 2026-01-01T00:00:00Z and the seconds around it.
constexpr std::int64_t new_year = 1767225600;
constexpr std::int64_t day = 24 * 3600;

TEST_F(collecting_again, filters_take_the_posts_of_a_kind_and_of_the_days_asked_for) {
  // Not in time order, as the listing is not.
  const std::vector<item_spec> posts = {
      {.code = "P", .media_type = 1, .taken_at = new_year},                                  // first second
      {.code = "V", .media_type = 2, .taken_at = new_year + 31 * day - 1},                   // last second
      {.code = "M", .media_type = 8, .children = {1, 2}, .taken_at = new_year + 14 * day},  // mixed
      {.code = "CP", .media_type = 8, .children = {1, 1}, .taken_at = new_year - 1},
      {.code = "CV", .media_type = 8, .children = {2, 2}, .taken_at = new_year + 31 * day},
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

TEST_F(collecting_again, a_date_range_that_the_listing_does_not_reach_ends_the_search_with_a_line) {
  std::vector<json> first, second;
  for (int i = 0; i < 200; ++i) first.push_back(item({.code = "N" + std::to_string(i), .taken_at = new_year}));
  for (int i = 200; i < 400; ++i) second.push_back(item({.code = "N" + std::to_string(i), .taken_at = new_year}));
  second[150] = item({.code = "OLD", .taken_at = new_year - 400 * day});  // 351st: past the search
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

TEST_F(collecting_again, filters_that_cannot_be_used_are_refused_before_the_service_is_asked) {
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

// Reads CSV as Excel does: fields split by `separator` (a comma, or a semicolon where that is
// the region's list separator) outside quotes, a quote opening or closing a quoted stretch
// wherever it stands, "" inside quotes for a quote, records ended by CRLF.
std::vector<std::vector<std::string>> read_csv(const std::string& text, char separator = ',') {
  std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        records.back().back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        records.back().back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      records.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      records.emplace_back(1);
      ++i;
    } else {
      records.back().back() += c;  // a bare line break or quote would show up here
    }
  }
  if (records.back() == std::vector<std::string>(1)) records.pop_back();
  return records;
}

TEST(data_exports, csv_fields_never_split_or_run_as_formulas_whatever_the_list_separator) {
  struct {
    const char* value;
    bool guarded;  ///< Excel would read it as a formula, so it gets a ' in front
  } cases[] = {
      {"nice;=2*3;", false},
      {"=2*3", true},
      {"  =1+1", true},
      {"\xC2\xA0=1+1", true},          // a no-break space first
      {"\xEF\xBC\x9D" "1+1", true},   // fullwidth =
      {"\xEF\xBC\x8B" "1", true},     // fullwidth +
      {"\xEF\xBC\x8D" "1", true},     // fullwidth -
      {"\xEF\xBC\xA0" "cmd", true},   // fullwidth @
      {"-5", true},
      {"\t=x", true},
      {"a \"b\"; c, d", false},
      {"plain", false},
  };
  std::vector<collected_post> posts;
  for (const auto& c : cases) {
    media_row row{"a.jpg", "alice", "https://x.test/alice/", "https://cdn.test/a.jpg", "https://x.test/p/A/embed/",
                  std::string(c.value), std::nullopt};
    posts.push_back({"A", "1", std::nullopt, {row}});
  }
  const std::string csv = csv_text(posts).substr(3);  // after the byte-order mark
  const auto by_comma = read_csv(csv, ',');
  const auto by_semicolon = read_csv(csv, ';');
  ASSERT_EQ(by_comma.size(), std::size(cases) + 1);
  ASSERT_EQ(by_semicolon.size(), std::size(cases) + 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].value);
    // Split on commas: seven cells, the caption's whole.
    ASSERT_EQ(by_comma[i + 1].size(), 7u);
    EXPECT_EQ(by_comma[i + 1][5], (cases[i].guarded ? "'" : "") + std::string(cases[i].value));
    // Split on semicolons: a semicolon inside a value is inside quotes, so the record stays one
    // cell, and it begins with the file name, never with a formula.
    ASSERT_EQ(by_semicolon[i + 1].size(), 1u);
    EXPECT_TRUE(by_semicolon[i + 1][0].starts_with("a.jpg,")) << by_semicolon[i + 1][0];
  }
}

TEST_F(collecting_again, csv_and_json_hold_the_rows_of_the_sheet_with_awkward_text_intact) {
  const std::string awkward = "She said \"hi\", then left\nline two\n\xF0\x9F\x8C\x85 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D #sunset";
  service.set_look_up(look_up_answer(
      {item({.code = "Q1", .caption = awkward}), item({.code = "F2", .user = "bob", .caption = "=1+2 #x"}),
       item({.code = "N3", .no_user = true, .null_caption = true}),
       item({.code = "C4", .media_type = 8, .children = {1, 2}, .taken_at = new_year})},
      ""));
  run_options o = options();
  o.exports = {true, true};
  run("sunset", "1");  // earlier files, replaced whole
  scrape_hashtag("sunset", "4", o, context());

  const auto csv = file_bytes(at("images/#sunset/instagram_data.csv"));
  ASSERT_TRUE(csv);
  ASSERT_TRUE(csv->starts_with("\xEF\xBB\xBF"));
  const auto records = read_csv(csv->substr(3));
  std::ifstream in(at("images/#sunset/instagram_data.json"));
  const json objects = json::parse(in);
  ASSERT_EQ(records.size(), 6u);  // the titles and five rows
  ASSERT_EQ(objects.size(), 5u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"Image Name", "Username", "Profile URL", "Media URL", "Embed URL",
                                                  "Caption", "Hashtags"}));
  const char* fields[] = {"image_name", "username", "profile_url", "media_url", "embed_url", "caption", "hashtags"};
  for (std::size_t row = 0; row < objects.size(); ++row) {
    ASSERT_EQ(records[row + 1].size(), 7u);
    for (std::size_t column = 0; column < 7; ++column) {
      const json& value = objects[row][fields[column]];
      const std::string text = value.is_null() ? "" : value.get<std::string>();
      // Excel would run a value that begins with "=" as a formula: the CSV shows it as text.
      EXPECT_EQ(records[row + 1][column], text.starts_with("=") ? "'" + text : text) << row << "," << column;
    }
  }
  EXPECT_EQ(objects[0]["caption"], awkward);
  EXPECT_EQ(objects[0]["taken_at"], "2021-10-16T22:45:08Z");
  EXPECT_FALSE(objects[0]["post_id"].get<std::string>().empty());
  EXPECT_EQ(objects[2]["username"], nullptr);
  EXPECT_EQ(objects[2]["caption"], nullptr);
  EXPECT_EQ(objects[3]["shortcode"], "C4");
  EXPECT_EQ(objects[4]["shortcode"], "C4");
  EXPECT_EQ(objects[4]["taken_at"], "2026-01-01T00:00:00Z");
  EXPECT_TRUE(partial_files(at("images/#sunset")).empty());

  SKIP_REST_WITHOUT_SHEET_READER();
  const auto sheet = read_sheet(at("images/#sunset/instagram_data.xlsx"));
  ASSERT_EQ(sheet.rows.size(), records.size());
  for (std::size_t row = 1; row < sheet.rows.size(); ++row) {
    for (std::size_t column = 0; column < 7; ++column) {
      EXPECT_EQ(sheet.rows[row][column].value_or(""), objects[row - 1][fields[column]].is_null()
                                                          ? ""
                                                          : objects[row - 1][fields[column]].get<std::string>())
          << row << "," << column;
    }
  }
}

}  // namespace
