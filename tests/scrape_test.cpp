// Whole runs against the fake service: files, sheet, failures and what they leave behind.
#include "collect/run/scrape.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "collect/base/sha256.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/files/collection_record.hpp"
#include "collect/files/folder_lock.hpp"
#include "collect/run/verify.hpp"
#include "support/fake_service.hpp"
#include "support/har_writer.hpp"
#include "support/run_error_of.hpp"
#include "support/run_fixture.hpp"
#include "support/sheet_reader.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
using namespace std::chrono_literals;
using namespace std::string_literals;
namespace fs = std::filesystem;

// Drives whole runs through `scrape_hashtag` against a fake service, then reads back what they
// left: media, spreadsheet, record, events and the requests the fake received. A test sets the
// standing answers first, and may queue single ones that are served before them; it then calls
// `run` or `fail` from the fixture. Waits are recorded rather than slept, so retries cost no time.
// Further down, `import_fixture` feeds the same entry point with browser captures in place of the
// service's listing. Checks that need a sheet reader stand at the end of a test or behind a
// condition, since a machine may lack one.
TEST_F(run_fixture, whole_run_saves_every_file_and_writes_one_row_per_file) {
  // The page mixes the shapes a post can have: a photo, a video (type 2), a carousel (type 8) with
  // a video as its middle item, and a post with neither a user name nor a caption.
  service.set_look_up(look_up_answer(
      {item({.code = "P1", .user = "alice", .caption = "=cheers\nline two \xF0\x9F\x8E\x89 #Beach #sunset"}),
       item({.code = "V2", .user = "bob", .caption = "a film", .media_type = 2}),
       item({.code = "C3", .user = "carol", .caption = "three", .media_type = 8, .children = {1, 2, 1}}),
       item({.code = "N4", .no_user = true, .null_caption = true})},
      "page2"));
  // P1 comes again on the second page and must count once: four posts from the first page and P5
  // make five.
  service.set_sections_page("page2", sections_block({item({.code = "P1"}), item({.code = "P5", .user = "dave"})}, ""));

  const auto result = run("sunset", "10");
  EXPECT_FALSE(result.stopped);
  EXPECT_EQ(result.posts, 5);
  // One row for each of the four single posts and three for the carousel make 7. The carousel's
  // video child adds a file but no row.
  EXPECT_EQ(result.rows, 7u);

  const fs::path hashtag_folder = at("images/#sunset");
  SKIP_REST_WITHOUT_SHEET_READER();
  const auto sheet = read_sheet(hashtag_folder / "instagram_data.xlsx");
  ASSERT_EQ(sheet.rows.size(), 8u);
  const std::string site = service.url();
  // The caption begins with an equals sign and must arrive as text, not as a formula. The last
  // column lists its hashtags without the # and in the spelling they have there.
  EXPECT_EQ(sheet.rows[1], (sheet_row{"alice_P1.jpg", "alice", site + "/alice/", service.media_url("P1.jpg"),
                                  site + "/p/P1/embed/", "=cheers\nline two \xF0\x9F\x8E\x89 #Beach #sunset",
                                  "Beach, sunset"}));
  EXPECT_EQ(*sheet.rows[2][0], "bob_V2.mp4");
  EXPECT_EQ(*sheet.rows[2][3], service.media_url("V2.jpg"));  // the row names the picture address
  EXPECT_EQ(*sheet.rows[3][0], "carol_C3_1.jpg");
  EXPECT_EQ(*sheet.rows[4][0], "carol_C3_2.jpg");
  EXPECT_EQ(*sheet.rows[4][3], service.media_url("C3_child2.jpg"));
  EXPECT_EQ(*sheet.rows[5][0], "carol_C3_3.jpg");
  // Without a user name the file name starts at the underscore and the profile address ends in two
  // slashes, while the user and caption cells stay empty rather than holding empty text.
  EXPECT_EQ(sheet.rows[6], (sheet_row{"_N4.jpg", std::nullopt, site + "//", service.media_url("N4.jpg"),
                                  site + "/p/N4/embed/", std::nullopt, std::nullopt}));
  EXPECT_EQ(*sheet.rows[7][0], "dave_P5.jpg");
  // Row 2 is left out: its file holds the video, while its address is that of the picture, so the
  // two cannot match.
  expect_row_files_match(
      {sheet.sheets, {sheet.rows[0], sheet.rows[1], sheet.rows[3], sheet.rows[4], sheet.rows[5], sheet.rows[6], sheet.rows[7]}, {}},
      hashtag_folder);

  // The video itself is saved, not its picture; a video child is saved beside its picture.
  EXPECT_EQ(file_bytes(hashtag_folder / "bob_V2.mp4"), fake_service::media_bytes("/media/V2.mp4"));
  EXPECT_EQ(file_bytes(hashtag_folder / "carol_C3_2.mp4"), fake_service::media_bytes("/media/C3_child2.mp4"));
  // 7 rows, the child's video, the sheet, the folder's lock and record, the report page and the
  // checksum manifest; no partial file left.
  EXPECT_EQ(all_files().size(), 13u);
  // The file's time is a fixed moment from the listing, not the time of the download. It goes
  // through `to_sys` because the file clock may count from another epoch than Unix time.
  const auto modified = fs::last_write_time(hashtag_folder / "alice_P1.jpg");
  EXPECT_EQ(std::chrono::file_clock::to_sys(modified), std::chrono::sys_seconds(1634424308s));
}

TEST_F(run_fixture, limits_take_that_many_posts_lazily) {
  std::vector<json> first;
  for (int i = 1; i <= 3; ++i) first.push_back(item({.code = "A" + std::to_string(i)}));
  service.set_look_up(look_up_answer(first, "p2"));
  service.set_sections_page("p2", sections_block({item({.code = "B1"}), item({.code = "B2"})}, ""));
  // Spaces around the number and a plus sign are accepted, and a number beyond 64 bits acts as no
  // bound. Limit 3 is met by the three posts of the first page, so no further page is asked for;
  // limit 4 needs one.
  struct case_t {
    const char* limit;
    std::int64_t posts;
    int further_pages;
  } cases[] = {{" 3 ", 3, 0}, {"+2", 2, 0}, {"4", 4, 1}, {"100", 5, 1}, {"99999999999999999999", 5, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    // The fake counts across the cases, so each one compares against the count before its own run.
    const int before = service.count("/api/v1/tags/sunset/sections/");
    EXPECT_EQ(run("sunset", c.limit).posts, c.posts);
    EXPECT_EQ(service.count("/api/v1/tags/sunset/sections/") - before, c.further_pages);
  }
  const auto requests = service.requests();
  // The look-up gives the first page; the next one is asked for by POST and must hand back the
  // cursor "p2" that came with the first.
  const auto page = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.method == "POST"; });
  ASSERT_NE(page, requests.end());
  EXPECT_EQ(page->params.at("max_id"), "p2");
  EXPECT_EQ(page->params.at("next_media_ids"), "[3000000000000000123]");
  EXPECT_EQ(page->params.at("tab"), "recent");
}

TEST_F(run_fixture, pages_that_repeat_posts_end_the_listing) {
  service.set_look_up(look_up_answer({item({.code = "A1"}), item({.code = "A2"})}, "p2"));
  // The page names itself as the next one and brings no new post. As the limit of 50 is never
  // reached, the lack of anything new must end the listing, or it would go round for ever.
  service.set_sections_page("p2", sections_block({item({.code = "A2"}), item({.code = "A1"})}, "p2"));
  EXPECT_EQ(run("sunset", "50").posts, 2);
  EXPECT_EQ(service.count("/api/v1/tags/sunset/sections/"), 1);
}

TEST_F(run_fixture, negative_limit_looks_up_then_fails_without_downloading) {
  service.set_look_up(look_up_answer({item({.code = "A1"})}, ""));
  // The limit is refused after the look-up and before the downloads, which the three checks below
  // pin: the folder images exists, one look-up was made, no media was requested.
  EXPECT_NE(fail("sunset", "-1", error_kind::bad_input).find("negative"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(at("images")));
  EXPECT_EQ(service.count("/api/v1/tags/web_info/"), 1);
  EXPECT_EQ(service.count("/media/A1.jpg"), 0);
}

TEST_F(run_fixture, zero_limit_fails_for_a_new_hashtag_and_empties_an_old_sheet) {
  service.set_look_up(look_up_answer({item({.code = "A1"})}, ""));
  // With no post there is no folder for the hashtag yet, so the sheet has nowhere to go and the
  // run fails. Nothing is left under the hashtag's name.
  fail("sunset", "0", error_kind::file_system);
  EXPECT_FALSE(fs::exists(at("images/#sunset")));

  run("sunset", "1");
  // Each sheet check has its own condition, because the runs after it must take place with or
  // without a reader.
  if (can_read_sheets) {
    EXPECT_EQ(read_sheet(at("images/#sunset/instagram_data.xlsx")).rows.size(), 2u);
  }
  // Now the folder exists, so the same limit succeeds and writes a sheet with the heading alone:
  // two rows become one.
  run("sunset", "0");
  if (can_read_sheets) {
    EXPECT_EQ(read_sheet(at("images/#sunset/instagram_data.xlsx")).rows.size(), 1u);
  }
  EXPECT_TRUE(fs::exists(at("images/#sunset/alice_A1.jpg")));  // earlier media stay
  SAY_SKIPPED_SHEET_CHECKS();
}

TEST_F(run_fixture, refusals_give_their_class_and_keep_the_earlier_sheet) {
  service.set_look_up(look_up_answer({item({.code = "A1"})}, ""));
  run("sunset", "1");
  const auto earlier = file_bytes(at("images/#sunset/instagram_data.xlsx"));
  ASSERT_TRUE(earlier);

  const std::string look_up = "/api/v1/tags/web_info/";
  const json errors = load_fixture("error-bodies.json")["cases"];
  // The pairs are queued in order, so one path given several times answers several requests. The
  // rate limit needs three refusals and a failing server four, as the run gives up no sooner.
  // "retired" needs both look-up addresses to be gone.
  struct case_t {
    const char* name;
    std::vector<std::pair<std::string, canned_answer>> answers;
    error_kind kind;
    const char* words;
  } cases[] = {
      {"401 require_login", {{look_up, {401, errors[0]["body"].dump()}}}, error_kind::login_required, "signed-in"},
      {"403", {{look_up, {403, errors[3]["body"].dump()}}}, error_kind::login_required, "signed-in"},
      {"home redirects to login", {{"/", {302, "", "text/html", {{"Location", "/accounts/login/"}}}}}, error_kind::login_required, "signed-in"},
      {"challenge", {{look_up, {302, "", "text/html", {{"Location", "/challenge/abc/"}}}}}, error_kind::blocked, "flagged"},
      {"feedback_required", {{look_up, {400, errors[5]["body"].dump()}}}, error_kind::blocked, "flagged"},
      {"html page", {{look_up, {200, "<!DOCTYPE html><html></html>", "text/html"}}}, error_kind::login_required, "signed-in"},
      {"not found", {{look_up, {200, R"({"data": null, "status": "ok"})"}}}, error_kind::not_found, "does not know the hashtag \"sunset\""},
      {"retired", {{look_up, {404, "<html>Page Not Found</html>", "text/html"}}, {"/api/v1/tags/logged_out_web_info/", {404, "", "text/html"}}},
       error_kind::retired, "retired"},
      {"query retired", {{look_up, {200, errors[6]["body"].dump()}}}, error_kind::retired, "retired"},
      {"malformed json", {{look_up, {200, "{\"data\": {"}}}, error_kind::bad_response, "does not understand"},
      {"unexpected keys", {{look_up, {200, R"({"data": {"recent": {"items": []}}})"}}}, error_kind::bad_response, "does not understand"},
      {"rate limited", {{look_up, {429, "", "text/plain", {{"Retry-After", "120"}}}}, {look_up, {429, ""}}, {look_up, {429, ""}}},
       error_kind::rate_limited, "slow down"},
      {"server failing", {{look_up, {500, ""}}, {look_up, {503, ""}}, {look_up, {560, ""}}, {look_up, {572, ""}}},
       error_kind::unreachable, "Cannot reach"},
      {"media 404", {{"/media/A1.jpg", {404, "gone"}}}, error_kind::unreachable, "HTTP 404"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A file already on disk is not fetched again, so without this the "media 404" case would
    // never ask for its file, and its queued answer would go unused.
    fs::remove(at("images/#sunset/alice_A1.jpg"));
    for (const auto& [path, answer] : c.answers) service.push_answer(path, answer);
    const std::string message = fail("sunset", "1", c.kind);
    EXPECT_NE(message.find(c.words), std::string::npos) << message;
      // The runs differ in how far they get, but a failure must leave the sheet of the last good
      // run byte for byte.
      EXPECT_EQ(file_bytes(at("images/#sunset/instagram_data.xlsx")), earlier);
    EXPECT_EQ(partial_files(at("images/#sunset")), std::vector<std::string>{});
  }
}

TEST_F(run_fixture, waits_follow_retry_after_and_retries_then_succeed) {
  const std::string look_up = "/api/v1/tags/web_info/";
  service.set_look_up(look_up_answer({item({.code = "A1"})}, ""));
  service.push_answer(look_up, {429, "", "text/plain", {{"Retry-After", "7"}}});
  service.push_answer(look_up, {500, ""});
  service.push_answer("/media/A1.jpg", {503, ""});
  EXPECT_EQ(run("sunset", "1").posts, 1);
  // The look-up waits the 7s it was told to, then 5s after the 500: the wait asked for by the
  // service did not lengthen the backoff. The media file has a count of its own and starts at 5s
  // again.
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{7s, 5s, 5s}));
  const auto waiting = std::count_if(events.begin(), events.end(),
                                     [](const auto& e) { return e.what == progress_event::type::waiting; });
  // Each of the three waits is also announced to the person as one event.
  EXPECT_EQ(waiting, 3);
}

TEST_F(run_fixture, hostile_values_from_the_service_are_refused) {
  // The first two cases would end up in a file name and so in a path; the last two spoil the
  // address of a picture.
  struct case_t {
    const char* name;
    json item;
  } cases[] = {
      {"user name ../x", item({.code = "A1", .user = "../x"})},
      {"shortcode with a slash", item({.code = "a/b"})},
      {"file address", [&] {
         json i = item({.code = "A1"});
         i["image_versions2"]["candidates"][1]["url"] = "file:///etc/passwd";
         return i;
       }()},
      {"plain http to another host", [&] {
         json i = item({.code = "A1"});
         i["image_versions2"]["candidates"][1]["url"] = "http://127.0.0.2:1/x.jpg";
         return i;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    service.set_look_up(look_up_answer({c.item}, ""));
    fail("sunset", "1", error_kind::bad_response);
  }
  // Searching backwards from position 0 can match at the start alone, so this is a test for the
  // prefix: no file lies outside the hashtag's folder.
  for (const auto& file : all_files()) EXPECT_EQ(file.generic_string().rfind("images/#sunset/", 0), 0u) << file;
  // A user "../x" would have put "../x_A1.jpg" beside the hashtag's folder, in images/.
  EXPECT_FALSE(fs::exists(at("images/x_A1.jpg")));
}

TEST_F(run_fixture, a_caption_cut_inside_an_emoji_spoils_neither_its_page_nor_its_post) {
  // The service's JSON escapes an emoji as two surrogates; a caption cut between them keeps one.
  std::string page = look_up_answer({item({.code = "A1"}), item({.code = "A2", .caption = "CUT"}),
                                     item({.code = "A3", .caption = "LOW"})},
                                    "")
                         .dump();
  // The halves are put into the finished text, as a JSON string here holds UTF-8, which has no
  // form for a lone surrogate. The doubled backslash leaves the six characters of the escape in
  // the answer for the run to decode.
  page.replace(page.find("CUT"), 3, "sunset \\ud83d");
  page.replace(page.find("LOW"), 3, "\\ude05 \\ud83c\\udf05 #beach");
  // Queued as raw text; the standing look-up takes a JSON value and could not carry the broken
  // escapes.
  service.push_answer("/api/v1/tags/web_info/", {200, page});
  const auto result = run("sunset", "3");
  EXPECT_EQ(result.posts, 3);
  SKIP_REST_WITHOUT_SHEET_READER();
  const auto sheet = read_sheet(at("images/#sunset/instagram_data.xlsx"));
  ASSERT_EQ(sheet.rows.size(), 4u);
  // The lone half becomes the replacement character and the text before it survives, so the
  // caption still carries its hashtag.
  EXPECT_EQ(sheet.rows[2][5], "sunset \uFFFD");
  EXPECT_EQ(sheet.rows[3][5], "\uFFFD \U0001F305 #beach");  // a whole pair stays the emoji it is
  EXPECT_EQ(sheet.rows[3][6], "beach");
}

TEST_F(run_fixture, a_file_name_too_long_for_the_system_is_named_as_such_and_not_requested) {
  const std::string owner(300, 'a');  // the service allows 30; the name would pass 255 bytes
  service.set_look_up(look_up_answer({item({.code = "A1", .user = owner})}, ""));
  const std::string message = fail("sunset", "1", error_kind::file_system);
  EXPECT_NE(message.find("the path is too long for the system"), std::string::npos) << message;
  // The cause must be the one found, not the general words for a failure without a known reason.
  EXPECT_EQ(message.find("did not say why"), std::string::npos) << message;
  // The name is judged before the request, so no bytes are fetched for a file that could not be
  // made.
  EXPECT_EQ(service.count_starting_with("/media/"), 0);
  EXPECT_TRUE(partial_files(at("images/#sunset")).empty());
}

TEST_F(run_fixture, the_run_itself_writes_nothing_to_the_standard_streams) {
  // A run with an empty context: its success, and a failure whose answer would be logged.
  service.set_look_up(look_up_answer({item({.code = "A1"})}, ""));
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // Without a context there is no log and no progress callback, so a stray print in the run would
  // have nowhere to go but the captured streams.
  scrape_hashtag("sunset", "1", options());
  service.push_answer("/api/v1/tags/web_info/", {200, "{\"data\": {"});
  EXPECT_THROW(scrape_hashtag("sunset", "1", options()), run_error);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  // With a log, the same unreadable answer is there.
  service.push_answer("/api/v1/tags/web_info/", {200, "{\"data\": {"});
  // `fail` runs with the fixture's context, whose log ends up in the stream read below.
  fail("sunset", "1", error_kind::bad_response);
  EXPECT_NE(log.str().find("service: unreadable answer"), std::string::npos);
}

TEST_F(run_fixture, a_sheet_that_cannot_be_replaced_at_the_end_keeps_the_rows_for_a_retry) {
  service.set_look_up(look_up_answer({item({.code = "A1"}), item({.code = "A2"})}, ""));
  const fs::path sheet = at("images/#sunset/instagram_data.xlsx");
  std::vector<std::string> asked;
  auto c = blocked_sheet_context(sheet);
  // True asks for another attempt. The first time the way stays blocked, so the second attempt
  // fails and asks again; then the folder is removed and the third attempt succeeds. That makes
  // two questions in all.
  c.retry_sheet = [&](const run_error& failure) {
    asked.push_back(failure.what());
    if (asked.size() == 2) fs::remove_all(sheet);  // the second time, the way is clear
    return true;
  };
  const auto result = scrape_hashtag("sunset", "2", options(), c);
  // An ASSERT, because `asked[0]` is read next and must exist.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_NE(asked[0].find("Could not replace the spreadsheet " + utf8_from_path(fs::absolute(sheet).lexically_normal())), std::string::npos)
      << asked[0];
  // Both rows outlived the two failed attempts; the posts were not collected anew.
  EXPECT_EQ(result.rows, 2u);
  SKIP_REST_WITHOUT_SHEET_READER();
  EXPECT_EQ(read_sheet(sheet).rows.size(), 3u);
}

TEST_F(run_fixture, giving_up_on_the_sheet_keeps_the_files_and_says_they_are_not_listed) {
  service.set_look_up(look_up_answer({item({.code = "A1"})}, ""));
  const fs::path sheet = at("images/#sunset/instagram_data.xlsx");
  auto c = blocked_sheet_context(sheet);
  // False gives up: the run ends with an error, though its media are complete.
  c.retry_sheet = [](const run_error&) { return false; };
  const auto error = run_error_of([&] { scrape_hashtag("sunset", "1", options(), c); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind(), error_kind::file_system);
  EXPECT_NE(std::string(error->what()).find("are not listed in it. A later run for the same hashtag lists them."),
            std::string::npos)
      << error->what();
  EXPECT_TRUE(fs::exists(at("images/#sunset/alice_A1.jpg")));
  // What stood in the way still has its content: the run may not clear a folder to make room for
  // the sheet.
  EXPECT_TRUE(fs::is_directory(sheet / "held"));
  // Without anyone to ask, the same failure ends the run with its own cause.
  fs::remove_all(sheet);
  // With no callback the run cannot ask, so the message is the plain cause, without the words
  // about files that are not listed.
  c.retry_sheet = nullptr;
  const auto plain = run_error_of([&] { scrape_hashtag("sunset", "1", options(), c); });
  ASSERT_TRUE(plain);
  EXPECT_NE(std::string(plain->what()).find("Could not replace the spreadsheet"), std::string::npos) << plain->what();
}

TEST_F(run_fixture, failure_midway_keeps_saved_media_and_the_earlier_sheet) {
  service.set_look_up(look_up_answer({item({.code = "A1"}), item({.code = "A2"})}, ""));
  run("sunset", "1");
  const auto earlier = file_bytes(at("images/#sunset/instagram_data.xlsx"));

  service.set_look_up(look_up_answer({item({.code = "B1"}), item({.code = "C2", .media_type = 8, .children = {1}})}, ""));
  // This refusal speaks of no expired signature in the service's words, and it ends the run in the
  // class for a failed download.
  service.push_answer("/media/C2_child1.jpg", {403, "expired"});
  // C2's refusal comes only once B1 is saved.
  service.hold_media("/media/C2_child1.jpg");
  auto c = context();
  // The saving of B1 is what lets the refusal of C2 through. This fixes the order whatever the
  // speed of the machine; otherwise the run could fail before B1 is on disk.
  c.progress = [&](const progress_event& e) {
    if (e.what == progress_event::type::post_saved) service.release_media("/media/C2_child1.jpg");
  };
  const auto error = run_error_of([&] { scrape_hashtag("sunset", "5", options(), c); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind(), error_kind::unreachable);
  EXPECT_TRUE(fs::exists(at("images/#sunset/alice_B1.jpg")));
  EXPECT_FALSE(fs::exists(at("images/#sunset/alice_C2_1.jpg")));
  // B1 is on disk but not in the sheet: a failed run keeps its media and leaves the listing of the
  // last good run alone.
  EXPECT_EQ(file_bytes(at("images/#sunset/instagram_data.xlsx")), earlier);
}

// A media answer past the bound on a file's size is refused, whether its length is announced or
// it just keeps coming; nothing of it stays.
TEST_F(run_fixture, a_media_file_past_its_bound_is_refused_and_nothing_of_it_stays) {
  // Both sizes are past the bound of 1000 bytes set below: 4000 bytes, and 4 MiB, which is 4 x
  // 1048576 = 4194304.
  for (const std::size_t bytes : {std::size_t{4000}, std::size_t{4} << 20}) {
    SCOPED_TRACE(bytes);
    // Each size starts from an empty output folder, so nothing from the one before can satisfy or
    // spoil the checks.
    fs::remove_all(at("images"));
    service.set_look_up(look_up_answer({item({.code = "A1", .image_bytes = bytes})}, ""));
    run_options bounded = options();
    bounded.http.max_file_bytes = 1000;
    try {
      scrape_hashtag("sunset", "1", bounded, context());
      // Reached when nothing was thrown; without it a run that takes the file would pass by the
      // catch block unnoticed.
      ADD_FAILURE() << "the run succeeded";
    } catch (const run_error& error) {
      EXPECT_EQ(error.kind(), error_kind::bad_response);
      EXPECT_NE(std::string(error.what()).find("alice_A1.jpg larger than any of its pictures or videos"), std::string::npos)
          << error.what();
    }
    EXPECT_FALSE(fs::exists(at("images/#sunset/alice_A1.jpg")));
    EXPECT_EQ(partial_files(at("images/#sunset")), std::vector<std::string>{});
  }
}

TEST_F(run_fixture, files_already_saved_are_not_fetched_again) {
  service.set_look_up(look_up_answer({item({.code = "A1"}), item({.code = "A2"})}, ""));
  run("sunset", "2");
  EXPECT_EQ(service.count("/media/A1.jpg"), 1);
  // The first run has recorded A2, yet its file is now gone. The second run must look at the disk
  // and fetch it again, while A1 stays at one request.
  fs::remove(at("images/#sunset/alice_A2.jpg"));
  run("sunset", "2");
  EXPECT_EQ(service.count("/media/A1.jpg"), 1);
  EXPECT_EQ(service.count("/media/A2.jpg"), 2);
  SKIP_REST_WITHOUT_SHEET_READER();
  // The heading and two rows: a post whose file was not fetched again is still listed.
  EXPECT_EQ(read_sheet(at("images/#sunset/instagram_data.xlsx")).rows.size(), 3u);
}

TEST_F(run_fixture, fallback_listing_is_used_when_the_look_up_is_gone) {
  // No look-up is set on the fake, so the run has to fall back to the GraphQL listing, whose first
  // page has an empty cursor.
  service.set_graphql_page("", service.rewrite_media_urls(load_fixture("hashtag-graphql-2021.json")));
  const auto result = run("paris", "2");
  EXPECT_EQ(result.posts, 2);
  // This listing gives no user name, so the file names begin with the underscore.
  EXPECT_TRUE(fs::exists(at("images/#paris/_CKrfLPHM4a7.jpg")));
  EXPECT_TRUE(fs::exists(at("images/#paris/_CKris1CJm_o.jpg")));
  // The recorded listing's third post is a carousel without its items: the run says so.
  fail("paris", "3", error_kind::bad_response);
}

TEST_F(run_fixture, recorded_sections_answer_runs_through) {
  service.set_look_up(service.rewrite_media_urls(load_fixture("tags-sections-2021.json")));
  const auto result = run("cocacola", "3");
  EXPECT_EQ(result.posts, 3);
  SKIP_REST_WITHOUT_SHEET_READER();
  const auto sheet = read_sheet(at("images/#cocacola/instagram_data.xlsx"));
  // The order of the sum is the order of the listing: rows 1 to 3 are the first carousel, 4 to 7
  // the second, and row 8 the photo.
  ASSERT_EQ(sheet.rows.size(), 1u + 3 + 4 + 1);  // a carousel of 3, one of 4, a photo
  EXPECT_EQ(*sheet.rows[1][0], "alicjachrzaszczviolin_CVG1NZwKCtL_1.jpg");
  EXPECT_EQ(*sheet.rows[8][0], "hoonjae.1985_sevenstar_CVK4IaPJXFU.jpg");
  expect_row_files_match(sheet, at("images/#cocacola"));
}

TEST_F(run_fixture, carousel_items_are_fetched_together_and_keep_their_order) {
  service.set_look_up(look_up_answer({item({.code = "C1", .media_type = 8, .children = {1, 1, 2, 1, 1, 1}})}, ""));
  // The delay keeps answers open long enough to overlap. Without it each file could end before the
  // next one starts, and the check for at least two at once would depend on chance.
  service.set_media_delay(std::chrono::milliseconds(200));
  run("sunset", "1");
  EXPECT_GE(service.max_concurrent_media(), 2);
  // The bound of four transfers at once holds for the items of a single post too: the six items
  // come with seven files.
  EXPECT_LE(service.max_concurrent_media(), 4);
  SKIP_REST_WITHOUT_SHEET_READER();
  const auto sheet = read_sheet(at("images/#sunset/instagram_data.xlsx"));
  // The heading and six rows. The third item's video lies beside its picture under the same
  // number, so it does not shift the numbers of the items after it.
  ASSERT_EQ(sheet.rows.size(), 7u);
  for (std::size_t i = 1; i < sheet.rows.size(); ++i) {
    EXPECT_EQ(*sheet.rows[i][0], "alice_C1_" + std::to_string(i) + ".jpg");
    EXPECT_EQ(*sheet.rows[i][3], service.media_url("C1_child" + std::to_string(i) + ".jpg"));
  }
  expect_row_files_match(sheet, at("images/#sunset"));
  EXPECT_EQ(file_bytes(at("images/#sunset/alice_C1_3.mp4")), fake_service::media_bytes("/media/C1_child3.mp4"));
}

TEST_F(run_fixture, stop_during_a_wait_ends_the_run_with_the_posts_completed) {
  service.set_look_up(look_up_answer({item({.code = "A1"}), item({.code = "A2"})}, ""));
  // The 503 forces a wait before the second try of A2, and that wait is where the test brings in
  // its stop.
  service.push_answer("/media/A2.jpg", {503, ""});
  std::stop_source stop;
  auto c = context();
  c.stop = stop.get_token();
  // The stop comes during the wait itself. The token belongs to the same source, so the function
  // returns false, which tells the run that the wait was cut short.
  c.sleep = [&](std::chrono::milliseconds, std::stop_token token) {
    stop.request_stop();
    return !token.stop_requested();
  };
  const auto result = scrape_hashtag("sunset", "2", options(), c);
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.posts, 1);
  EXPECT_EQ(partial_files(at("images/#sunset")), std::vector<std::string>{});
  SKIP_REST_WITHOUT_SHEET_READER();
  // A stop is not a failure: the sheet is written with the heading and the one completed post, A1.
  EXPECT_EQ(read_sheet(at("images/#sunset/instagram_data.xlsx")).rows.size(), 2u);
}

TEST_F(run_fixture, posts_are_fetched_together_and_keep_the_listing_order) {
  // Later posts' media answer first; the rows still follow the listing.
  service.set_look_up(look_up_answer({item({.code = "A1"}), item({.code = "A2"}), item({.code = "A3"})}, ""));
  // With 400ms, 200ms and no delay, the files tend to arrive in the order A3, A2, A1, the reverse
  // of the listing.
  service.set_media_delay("/media/A1.jpg", 400ms);
  service.set_media_delay("/media/A2.jpg", 200ms);
  const auto result = run("sunset", "3");
  EXPECT_EQ(result.posts, 3);
  EXPECT_GE(service.max_concurrent_media(), 2);  // one file a post: posts overlapped
  std::vector<std::int64_t> saved;
  for (const auto& e : events) {
    if (e.what == progress_event::type::post_saved) saved.push_back(e.saved_posts);
  }
  // This is a running count of saved posts and not their place in the listing, so it grows by one
  // whichever post arrives first.
  EXPECT_EQ(saved, (std::vector<std::int64_t>{1, 2, 3}));
  SKIP_REST_WITHOUT_SHEET_READER();
  const auto sheet = read_sheet(at("images/#sunset/instagram_data.xlsx"));
  ASSERT_EQ(sheet.rows.size(), 4u);
  EXPECT_EQ(sheet.rows[1][0], "alice_A1.jpg");
  EXPECT_EQ(sheet.rows[2][0], "alice_A2.jpg");
  EXPECT_EQ(sheet.rows[3][0], "alice_A3.jpg");
}

TEST_F(run_fixture, the_pause_counts_from_the_end_of_the_last_request_and_downloads_fill_it) {
  // The clock moves a second with every media request the fake serves, and by each wait.
  struct case_t {
    const char* name;
    int photos_on_the_first_page;
    std::vector<std::chrono::milliseconds> waits;
  } cases[] = {
      {"downloads shorter than the pause", 2, {3s, 1s}},
      {"downloads longer than the pause", 4, {3s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_folder here;
    // Each case gets an empty output folder. Files saved by the first would not be fetched again,
    // and the clock, which moves with the media served, would stand still.
    root = here.path();
    std::vector<json> first;
    for (int i = 1; i <= c.photos_on_the_first_page; ++i) first.push_back(item({.code = std::string(c.name).substr(0, 1) + "A" + std::to_string(i)}));
    service.set_look_up(look_up_answer(first, "p2"));
    service.set_sections_page("p2", sections_block({item({.code = std::string(c.name).substr(0, 1) + "B1"})}, ""));
    auto media_served = [&] {
      const auto requests = service.requests();
      return std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.path.starts_with("/media/"); });
    };
    // The fake remembers requests from the earlier case; subtracting them starts this case's clock
    // at zero.
    const auto media_before = media_served();
    std::chrono::milliseconds waited{0};
    std::vector<std::chrono::milliseconds> seen;
    auto o = options();
    o.pause = 3s;
    auto paced = context();
    // Time here is one second for each media request served in this case, plus the waits so far.
    // After two photos and a wait of 3s the clock reads 5s, however long the machine really took.
    paced.clock = [&] { return std::chrono::system_clock::time_point(std::chrono::seconds(media_served() - media_before) + waited); };
    paced.sleep = [&](std::chrono::milliseconds d, std::stop_token) {
      seen.push_back(d);
      waited += d;
      return true;
    };
    // One post more than the first page holds, so that the second page must be asked for and the
    // pause before it is seen.
    EXPECT_EQ(scrape_hashtag("sunset", std::to_string(c.photos_on_the_first_page + 1), o, paced).posts,
              c.photos_on_the_first_page + 1);
    EXPECT_EQ(seen, c.waits);
  }
}

TEST_F(run_fixture, a_failed_transfer_cancels_the_others_and_leaves_the_earlier_sheet) {
  service.set_look_up(look_up_answer({item({.code = "A1"})}, ""));
  run("sunset", "1");
  const auto earlier = file_bytes(at("images/#sunset/instagram_data.xlsx"));

  service.set_look_up(look_up_answer({item({.code = "B1", .image_bytes = 8u << 20}), item({.code = "B2"})}, ""));
  // The fake puts the size in the address: 8 x 1048576 is 8388608.
  service.set_media_delay("/media/B1~8388608.jpg", 300ms);  // still arriving when B2 fails
  // In a run from the listing an expired signature ends the run. An import drops just the post
  // concerned, as a test further down shows.
  service.push_answer("/media/B2.jpg", {403, "URL signature expired"});
  fail("sunset", "2", error_kind::unreachable);
  EXPECT_EQ(file_bytes(at("images/#sunset/instagram_data.xlsx")), earlier);
  // The exact list proves that neither B1's partial file nor a finished B1 remains beside what the
  // first run left.
  EXPECT_EQ(all_files(), (std::vector<fs::path>{"images/#sunset/.tagharvest.lock", "images/#sunset/alice_A1.jpg",
                                          "images/#sunset/instagram_data.xlsx", "images/#sunset/tagharvest-record.sqlite",
                                          "images/#sunset/tagharvest-report.html", "images/#sunset/tagharvest-sha256.txt"}));
}

// What would stop a run at its end stops it before its first download, in words that name the
// file by its full path and the real cause: a folder in the place of the manifest, the report
// page or the record, or another program in the middle of a change to the record.
TEST_F(run_fixture, what_would_stop_the_run_at_its_end_stops_it_before_any_download) {
  struct {
    const char* name;
    const char* in_the_way;  ///< a folder of this name is made in the hashtag's folder, if any
    bool record_held;        ///< another connection holds the record's write lock
    bool only_new;
    const char* cause;
  } cases[] = {
      {"a folder as the manifest", "tagharvest-sha256.txt", false, false, "a folder has that name"},
      {"a folder as the report page", "tagharvest-report.html", false, false, "a folder has that name"},
      {"a folder as the report page, only new", "tagharvest-report.html", false, true, "a folder has that name"},
      {"the record held", nullptr, true, false, "is held by another program, which is writing to it"},
      {"the record held, only new", nullptr, true, true, "is held by another program, which is writing to it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(at("images"));
    service.set_look_up(look_up_answer({item({.code = "A1"})}, ""));
    // The first run makes the record, report and manifest, so that the case can then replace or
    // hold one of them.
    run("sunset", "1");
    const fs::path hashtag_folder = at("images/#sunset");
    const auto earlier = file_bytes(hashtag_folder / "instagram_data.xlsx");
    // The path that the message must name: the record, unless a folder is put in the place of
    // another file below.
    fs::path blocked = hashtag_folder / "tagharvest-record.sqlite";
    if (c.in_the_way) {
      blocked = hashtag_folder / c.in_the_way;
      // The earlier run left a file of that name, which has to go before a folder can take its
      // place.
      fs::remove(blocked);
      fs::create_directory(blocked);
    }
    sqlite3* other = nullptr;
    if (c.record_held) {
      ASSERT_EQ(sqlite3_open((hashtag_folder / "tagharvest-record.sqlite").string().c_str(), &other), SQLITE_OK);
      // BEGIN IMMEDIATE takes SQLite's write lock at once, before any change. A plain BEGIN would
      // take none until the first statement that needs it, and the run would find the record free.
      ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    service.set_look_up(look_up_answer({item({.code = "B1"}), item({.code = "B2"})}, ""));
    // The first run has already fetched A1, so the check below compares with this count and not
    // with zero.
    const int downloads_before = service.count_starting_with("/media/");
    run_options o = options();
    o.only_new = c.only_new;
    std::string message;
    try {
      scrape_hashtag("sunset", "2", o, context());
      ADD_FAILURE() << "the run succeeded";
    } catch (const run_error& failure) {
      EXPECT_EQ(failure.kind(), error_kind::file_system);
      message = failure.what();
    }
    // Released before the checks, so that the next case can remove the folder and open a record of
    // its own.
    if (other) {
      sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(other);
    }
    EXPECT_NE(message.find(fs::absolute(blocked).lexically_normal().string()), std::string::npos) << message;
    EXPECT_NE(message.find(c.cause), std::string::npos) << message;
    // The general advice would mislead here: the folder can be written to, and the message has a
    // more exact cause to give.
    EXPECT_EQ(message.find("Check that the folder can be written to"), std::string::npos) << message;
    EXPECT_EQ(service.count_starting_with("/media/"), downloads_before);
    EXPECT_FALSE(fs::exists(hashtag_folder / "alice_B1.jpg"));
    // Compared inside EXPECT_TRUE, so that a failure prints the sentence and not the bytes of two
    // spreadsheets.
    EXPECT_TRUE(file_bytes(hashtag_folder / "instagram_data.xlsx") == earlier) << "the earlier sheet was replaced";
  }
}

TEST_F(run_fixture, stop_with_transfers_in_flight_keeps_the_posts_saved_so_far) {
  service.set_look_up(look_up_answer({item({.code = "A1"}), item({.code = "A2"}), item({.code = "A3"})}, ""));
  // Two seconds keep A2 and A3 on their way when A1 is reported as saved, which is the moment of
  // the stop.
  service.set_media_delay("/media/A2.jpg", 2s);
  service.set_media_delay("/media/A3.jpg", 2s);
  std::stop_source stop;
  auto c = context();
  c.stop = stop.get_token();
  c.progress = [&](const progress_event& e) {
    if (e.what == progress_event::type::post_saved) stop.request_stop();  // A1 is saved: stop
  };
  const auto result = scrape_hashtag("sunset", "3", options(), c);
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.posts, 1);  // the run did not wait for A2 and A3
  // No .part file of A2 or A3 stays, and the sheet, record, report and manifest are written for
  // the one post, as after a full run.
  EXPECT_EQ(all_files(), (std::vector<fs::path>{"images/#sunset/.tagharvest.lock", "images/#sunset/alice_A1.jpg",
                                          "images/#sunset/instagram_data.xlsx", "images/#sunset/tagharvest-record.sqlite",
                                          "images/#sunset/tagharvest-report.html", "images/#sunset/tagharvest-sha256.txt"}));
  SKIP_REST_WITHOUT_SHEET_READER();
  const auto sheet = read_sheet(at("images/#sunset/instagram_data.xlsx"));
  ASSERT_EQ(sheet.rows.size(), 2u);
  EXPECT_EQ(sheet.rows[1][0], "alice_A1.jpg");
}

// A stop that lands while a post's transfers are ending: every other file of the carousel has
// arrived, and one is still on its way (the fake holds its answer). The folder's media files are
// then exactly the files of the sheet's posts and of the record, and the check passes.
TEST_F(run_fixture, stop_between_the_files_of_a_post_leaves_none_of_them) {
  struct {
    const char* held;       ///< the carousel's file still on its way at the stop
    const char* held_path;  ///< its path on the fake
  } cases[] = {
      {"alice_C2_2.mp4", "/media/C2_child2.mp4"},  // the video beside the second picture
      {"alice_C2_1.jpg", "/media/C2_child1.jpg"},  // the first picture, the rest arrived
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    fs::remove_all(at("images"));
    // The carousel stands between two photos, so that the test also shows what happens to a post
    // listed after the unfinished one.
    service.set_look_up(look_up_answer(
        {item({.code = "A1"}), item({.code = "C2", .media_type = 8, .children = {1, 2}}), item({.code = "A3"})}, ""));
    service.hold_media(c.held_path);
    std::stop_source stop;
    auto ctx = context();
    ctx.stop = stop.get_token();
    // Every post taken and the held file alone in flight: the carousel's other files have
    // arrived, A1 and A3 too.
    int taken = 0;
    ctx.progress = [&](const progress_event& e) {
      if (e.what == progress_event::type::post_started) ++taken;
      // The held file's name alone is not enough: the stop waits until the three posts have
      // started, so that A3 is in play as well.
      if (e.what == progress_event::type::saving && e.text == c.held && taken == 3) stop.request_stop();
    };
    const auto result = scrape_hashtag("sunset", "3", options(), ctx);
    // Released after the run has returned, which shows that the run ended without waiting for this
    // file.
    service.release_media(c.held_path);
    EXPECT_TRUE(result.stopped);
    // A1 and A3 count although C2 lies between them: a post is kept by its own completeness, not
    // by its place in the listing.
    EXPECT_EQ(result.posts, 2);

    const fs::path hashtag_folder = at("images/#sunset");
    std::set<std::string> in_folder;
    for (const auto& entry : fs::directory_iterator(hashtag_folder)) {
      const std::string name = entry.path().filename().string();
      // Partial files are gathered too, so one left behind breaks the comparison with the two
      // expected names.
      if (name.ends_with(".jpg") || name.ends_with(".mp4") || name.ends_with(".part")) in_folder.insert(name);
    }
    std::set<std::string> recorded;
    std::set<std::string> listed;
    {
      // The block closes this connection to the record before `check_collection` looks at the
      // folder.
      collection_record record(hashtag_folder, "sunset");
      for (const auto& file : record.saved_files()) recorded.insert(file.file_name);
      for (const auto& row : record.collected_rows()) listed.insert(row.file_name);
    }
    const std::set<std::string> expected = {"alice_A1.jpg", "alice_A3.jpg"};
    EXPECT_EQ(in_folder, expected);
    EXPECT_EQ(recorded, expected);
    EXPECT_EQ(listed, expected);
    const collection_check check = check_collection(root, "sunset");
    EXPECT_TRUE(check.matches()) << ::testing::PrintToString(check.extra) << ::testing::PrintToString(check.missing);
    if (can_read_sheets) {
      const auto sheet = read_sheet(hashtag_folder / "instagram_data.xlsx");
      std::set<std::string> in_sheet;
      // Starts at 1 to pass over the heading row.
      for (std::size_t i = 1; i < sheet.rows.size(); ++i) in_sheet.insert(*sheet.rows[i][0]);
      EXPECT_EQ(in_sheet, expected);
    }
  }
}

TEST_F(run_fixture, stop_before_any_post_leaves_the_earlier_sheet) {
  service.set_look_up(look_up_answer({item({.code = "A1"})}, ""));
  run("sunset", "1");
  const auto earlier = file_bytes(at("images/#sunset/instagram_data.xlsx"));
  std::stop_source stop;
  // Requested before the run begins, so not one post can be completed.
  stop.request_stop();
  auto c = context();
  c.stop = stop.get_token();
  const auto result = scrape_hashtag("sunset", "1", options(), c);
  EXPECT_TRUE(result.stopped);
  // The empty path tells the caller that this run wrote no sheet. Writing one with no rows would
  // have wiped the earlier listing.
  EXPECT_TRUE(result.sheet.empty());
  EXPECT_EQ(file_bytes(at("images/#sunset/instagram_data.xlsx")), earlier);
}

}  // namespace

// ---- Imports: the posts of a person's browser captures --------------------------------------

// A run that imports captures written into the output root, against the fake as the service and
// its content network.
class import_fixture : public run_fixture {
 protected:
  // The look-up answer of `items` as the browser received it from the fake.
  har_entry listing_entry(const std::vector<json>& items) {
    return {.url = service.url() + "/api/v1/tags/web_info/?tag_name=sunset", .body = look_up_answer(items, "").dump()};
  }

  fs::path capture(const std::string& name, const std::vector<har_entry>& entries, const ordered_json& browser = chromium_log()) {
    // Names are given as UTF-8 and converted, so that one beyond ASCII reaches the file system
    // correctly on Windows too.
    const fs::path file = root / path_from_utf8(name);
    write_capture(file, har_text(entries, browser));
    return file;
  }

  run_result import(const std::vector<fs::path>& captures, std::string_view limit = "10", run_options o = {},
                    const run_context& c = {}) {
    // An empty output root means that the caller passed no options; the fixture's are then used.
    // The captures are set afterwards, so they hold in both cases.
    if (o.output_root.empty()) o = options();
    o.captures = captures;
    // A given context counts if it has a progress callback; otherwise the fixture's own replaces
    // it whole. A test that sets a clock must therefore start from `context()`.
    return scrape_hashtag("sunset", limit, o, c.progress ? c : context());
  }

  // Every media address of `answer` on the fake, signed to expire at `expiry` (Unix time).
  json expiring_at(json answer, std::int64_t expiry) {
    // Walks down through objects and arrays and rebuilds each value in place. Strings that are not
    // media addresses of the fake, captions for instance, come back unchanged.
    if (answer.is_object() || answer.is_array()) {
      for (auto& value : answer) value = expiring_at(std::move(value), expiry);
    } else if (answer.is_string() && answer.get<std::string>().starts_with(service.url() + "/media/")) {
      char hex[17];
      // The expiry is written in hexadecimal: 1800003600 becomes oe=6b49e010. The buffer holds the
      // 16 digits of the largest 64-bit value and the closing zero.
      std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(expiry));
      answer = answer.get<std::string>() + "?stp=dst-jpg&oh=00_AYx&oe=" + hex;
    }
    return answer;
  }

  int media_requests() { return service.count_starting_with("/media/"); }
};

// The note's English verb follows the count of posts ("does", "do"), and its place follows the
// count of captures.
TEST_F(import_fixture, the_note_of_posts_without_the_hashtag_says_one_and_several_in_one_capture_or_several) {
  const fs::path first = capture("first.har", {listing_entry({item({.code = "A1", .caption = "#sunset"}),
                                                               item({.code = "B2", .caption = "a #beach"}),
                                                               item({.code = "B3", .caption = "a #beach"})})});
  const fs::path second = capture("second.har", {listing_entry({item({.code = "B4", .caption = "a #beach"})})});
  const fs::path third = capture("third.har", {listing_entry({item({.code = "A5", .caption = "#sunset"})})});
  // The counts follow from the captions: B2 and B3 in the first capture make 2, B4 in the second
  // makes 1, and both captures together make 3.
  const struct {
    const char* name;
    std::vector<fs::path> captures;
    std::string note;
  } cases[] = {
      {"several posts, one capture", {first},
       "2 posts in the capture do not carry #sunset in the caption; the option \"any caption\" (--any-caption) takes "
       "them too."},
      {"one post, several captures", {second, third},
       "1 post in the captures does not carry #sunset in the caption; the option \"any caption\" (--any-caption) "
       "takes them too."},
      {"several posts, several captures", {first, second},
       "3 posts in the captures do not carry #sunset in the caption; the option \"any caption\" (--any-caption) takes "
       "them too."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one output folder. That does not disturb them, as the posts counted in the
    // note are those left out for their caption, not those already saved.
    const run_result result = import(c.captures, "10", options());
    ASSERT_FALSE(result.notes.empty());
    EXPECT_EQ(result.notes[0], c.note);
  }
}

TEST_F(import_fixture, an_import_takes_the_posts_that_carry_the_hashtag_and_asks_the_service_nothing) {
  // A name beyond ASCII, as a person's Downloads folder holds it (and Windows passes it on).
  const fs::path file = capture("Sonnenuntergang caf\u00E9 \u2600.har", {listing_entry({item({.code = "A1", .caption = "evening #Sunset"}),
                                                              item({.code = "B2", .caption = "a #beach"}),
                                                              item({.code = "C3", .media_type = 8, .children = {1, 2}})})});
  run_options with_json = options();
  // The JSON export lets the rows and their source be checked on a machine without a sheet reader.
  with_json.exports.json = true;
  const run_result result = import({file}, "10", with_json);
  EXPECT_EQ(result.posts, 2);  // A1 and C3; B2 is of another hashtag
  const json exported = json::parse(*file_bytes(at("images/#sunset/instagram_data.json")));
  ASSERT_EQ(exported.size(), 3u);
  EXPECT_EQ(exported[0]["source"], "capture");
  // One file for A1 and three for C3, whose second item is a video saved beside its picture. The
  // export has 3 entries, since the video has no row of its own.
  EXPECT_EQ(result.files, 4u);
  ASSERT_FALSE(result.notes.empty());
  EXPECT_EQ(result.notes[0], "1 post in the capture does not carry #sunset in the caption; the option \"any caption\" "
                             "(--any-caption) takes them too.");
  // The requests that remain are for media: an import asks for neither the home page nor a
  // look-up.
  for (const auto& request : service.requests()) EXPECT_TRUE(request.path.starts_with("/media/")) << request.path;

  collection_record record(at("images/#sunset"), "sunset");
  const auto posts = record.collected_posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].origin, "capture");
  const auto runs = record.runs();
  ASSERT_EQ(runs.size(), 1u);
  // The record describes the capture by name, hash and size, so a collection can be traced to the
  // exact file it came from. The expected hash is computed here from that same file.
  EXPECT_NE(runs[0].source.find("capture Sonnenuntergang caf\u00E9 \u2600.har (SHA-256 " + *sha256_of_file(file) + ", " +
                                std::to_string(fs::file_size(file)) + " bytes, WebInspector 537.36): 1 entries read"),
            std::string::npos)
      << runs[0].source;
  EXPECT_NE(runs[0].source.find("3 posts found; 2 posts taken, 0 passed over as held, 1 without the hashtag"),
            std::string::npos)
      << runs[0].source;

  // "any caption" takes the other one too, as new; the two already saved are whole.
  run_options o = with_json;
  o.any_caption = true;
  // Without "only new", posts already on disk are counted as taken again, so the two earlier ones
  // and B2 make three.
  EXPECT_EQ(import({file}, "10", o).posts, 3);
}

TEST_F(import_fixture, imports_and_runs_with_only_new_take_only_what_the_folder_lacks) {
  const fs::path first = capture("first.har", {listing_entry({item({.code = "A1"}), item({.code = "B2"})})});
  const fs::path second = capture("second.har", {listing_entry({item({.code = "B2"}), item({.code = "C3"})})});
  run_options o = options();
  o.only_new = true;
  // Given twice, the capture shows each post twice; they are told apart by what they are and not
  // by the file they came from.
  EXPECT_EQ(import({first, first}, "10", o).posts, 2);  // the same capture twice gives each post once
  const int fetched = media_requests();
  EXPECT_EQ(import({second}, "10", o).posts, 1);
  // B2 is in the folder already, so the one new request is for C3.
  EXPECT_EQ(media_requests(), fetched + 1);  // C3 alone

  // A run after the imports passes over what they collected.
  service.set_look_up(look_up_answer({item({.code = "A1"}), item({.code = "C3"}), item({.code = "D4"})}, ""));
  // What was imported counts as held for a run from the listing as well: A1 and C3 are passed over
  // and D4 is new.
  EXPECT_EQ(scrape_hashtag("sunset", "10", o, context()).posts, 1);
  collection_record record(at("images/#sunset"), "sunset");
  const auto posts = record.collected_posts();
  ASSERT_EQ(posts.size(), 4u);
  // The record keeps the order of collection, so D4 comes last, and its origin sets it apart from
  // the three imported posts.
  EXPECT_EQ(posts[3].origin, "listing");
}

TEST_F(import_fixture, an_expired_address_is_never_requested_and_a_refused_signature_drops_only_its_post) {
  const std::int64_t now = 1'800'000'000;
  run_context c = context();
  // A fixed clock decides what has expired; with the real time the outcome would change with the
  // day of the test.
  c.clock = [now] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); };
  // These addresses are good for another hour, while those of `stale` ran out one second before
  // the fixed time.
  const json fresh = expiring_at(look_up_answer({item({.code = "A1"}), item({.code = "B2"})}, ""), now + 3600);
  const json stale = expiring_at(look_up_answer({item({.code = "C3"})}, ""), now - 1);
  // By its time B2 is still valid, but the service refuses the signature. Its post is dropped like
  // one whose time has passed, and A1 is still saved.
  service.push_answer("/media/B2.jpg", {403, "URL signature expired"});
  const fs::path file = capture("x.har", {{.url = service.url() + "/api/graphql", .body = fresh.dump()},
                                          {.url = service.url() + "/api/v1/feed/", .body = stale.dump()}});
  const run_result result = import({file}, "10", {}, c);
  EXPECT_EQ(result.posts, 1);  // A1
  // C3 is dropped by the clock, without a request, and B2 by the service's answer.
  EXPECT_EQ(result.expired_files, 2u);
  EXPECT_EQ(service.count("/media/C3.jpg"), 0);
  EXPECT_FALSE(fs::exists(at("images/#sunset/alice_B2.jpg")));
  EXPECT_NE(std::find(result.notes.begin(), result.notes.end(),
                      "Not saved: 2 files whose addresses had expired, and their posts. Save a fresh capture in your "
                      "browser and import it right after."),
            result.notes.end());

  // When nothing is left to take, the import fails with what to do.
  const fs::path old = capture("old.har", {{.url = service.url() + "/api/v1/feed/", .body = stale.dump()}});
  run_options o = options();
  o.captures = {old};
  const auto error = run_error_of([&] { scrape_hashtag("sunset", "10", o, c); });
  ASSERT_TRUE(error);
  // A class of its own: the capture was read and had a post, so it is not reported as unusable.
  EXPECT_EQ(error->kind(), error_kind::expired);
  EXPECT_NE(std::string(error->what()).find("Save a fresh capture"), std::string::npos) << error->what();
}

TEST_F(import_fixture, a_file_whose_bytes_the_capture_holds_is_saved_from_them_without_a_request) {
  // The bytes contain a zero. The s suffix makes a string of the full length, where a plain
  // literal would end at that zero.
  const std::string bytes = "\xFF\xD8\xFF\xE0 a picture the browser loaded \x00\x01"s;
  const auto held = [&](const std::string& name) {
    // The name is added at the end, so that each held file has bytes of its own and a mix-up
    // between files would show. Binary bodies are stored as base64.
    return har_entry{.url = service.media_url(name), .mime = "image/jpeg", .body = bytes + name, .base64 = true};
  };
  // The grid shows a carousel's first picture: C3's first file is held, its others are not; all
  // of D4's are.
  const fs::path file = capture("x.har", {listing_entry({item({.code = "A1"}), item({.code = "B2"}),
                                                         item({.code = "C3", .media_type = 8, .children = {1, 1, 1}}),
                                                         item({.code = "D4", .media_type = 8, .children = {1, 1}})}),
                                          held("A1.jpg"), held("C3_child1.jpg"), held("D4_child1.jpg"),
                                          held("D4_child2.jpg")});
  EXPECT_EQ(import({file}).posts, 4);
  for (const char* name : {"A1.jpg", "C3_child1.jpg", "D4_child1.jpg", "D4_child2.jpg"}) {
    EXPECT_EQ(service.count("/media/"s + name), 0) << name;
  }
  // The choice is made file by file and not post by post: C3's first picture comes from the
  // capture and its other two are requested once each.
  for (const char* name : {"B2.jpg", "C3_child2.jpg", "C3_child3.jpg"}) EXPECT_EQ(service.count("/media/"s + name), 1) << name;
  EXPECT_EQ(file_bytes(at("images/#sunset/alice_A1.jpg")), bytes + "A1.jpg");
  EXPECT_EQ(file_bytes(at("images/#sunset/alice_C3_1.jpg")), bytes + "C3_child1.jpg");
  // The fake's own bytes show that this item came over the network, beside a first item taken from
  // the capture.
  EXPECT_EQ(file_bytes(at("images/#sunset/alice_C3_2.jpg")), fake_service::media_bytes("/media/C3_child2.jpg"));
  EXPECT_EQ(file_bytes(at("images/#sunset/alice_D4_2.jpg")), bytes + "D4_child2.jpg");
}

TEST_F(import_fixture, nothing_of_the_persons_session_reaches_a_file_the_log_the_record_or_a_request) {
  // A distinct value in every cookie, header, form body and query string of the capture.
  std::vector<std::string> secrets;
  // Each value is made unique by its number and the name of its place, so a leak names where it
  // came from. The lambda returns a copy, which stays good when the vector grows.
  const auto secret = [&secrets](const std::string& where) {
    secrets.push_back("SECRET" + std::to_string(secrets.size()) + where);
    return secrets.back();
  };
  har_entry answer = listing_entry({item({.code = "A1"})});
  // The query string of the answer's address gets a value too, as the address is something a run
  // might write down to name its source.
  answer.url += "&token=" + secret("query");
  answer.request_extra = {
      {"method", "POST"},
      {"headers", {{{"name", "Cookie"}, {"value", "sessionid=" + secret("cookie-header")}},
                   {{"name", "X-CSRFToken"}, {"value", secret("csrf")}},
                   {{"name", "Authorization"}, {"value", "Bearer " + secret("bearer")}}}},
      {"cookies", {{{"name", "sessionid"}, {"value", secret("cookie")}}, {{"name", "ds_user_id"}, {"value", secret("viewer")}}}},
      {"queryString", {{{"name", "token"}, {"value", secret("query-list")}}}},
      {"postData", {{"mimeType", "application/x-www-form-urlencoded"}, {"text", "fb_dtsg=" + secret("form")},
                    {"params", {{{"name", "fb_dtsg"}, {"value", secret("form-param")}}}}}}};
  answer.response_extra = {
      {"headers", {{{"name", "set-cookie"}, {"value", "sessionid=" + secret("set-cookie")}},
                   {{"name", "x-ig-set-www-claim"}, {"value", secret("claim")}}}},
      {"cookies", {{{"name", "csrftoken"}, {"value", secret("answer-cookie")}}}}};
  const fs::path file = capture("x.har", {answer}, firefox_log());

  const run_result result = import({file});
  EXPECT_EQ(result.posts, 1);
  // The person is still told that the capture file itself holds their cookies, since the run
  // leaves that file as it is.
  EXPECT_NE(std::find_if(result.notes.begin(), result.notes.end(),
                         [](const std::string& note) { return note.find("holds your browser's cookies") != std::string::npos; }),
            result.notes.end());

  // Gathers what a run gives out: the log, the progress events, the notes, the files under images
  // and what was sent to the fake.
  std::string everything = log.str();
  for (const auto& event : events) everything += event.text + "\n";
  for (const auto& note : result.notes) everything += note + "\n";
  for (const auto& entry : fs::recursive_directory_iterator(at("images"))) {
    if (entry.is_regular_file()) everything += *file_bytes(entry.path());
  }
  for (const auto& request : service.requests()) {
    // Paths, parameters and headers are included, as a cookie copied from the capture into a
    // request would show up there.
    everything += request.path;
    for (const auto& [name, value] : request.params) everything += name + "=" + value;
    for (const auto& [name, value] : request.headers) everything += name + ": " + value;
  }
  for (const auto& planted : secrets) EXPECT_EQ(everything.find(planted), std::string::npos) << planted;
}

TEST_F(import_fixture, a_capture_without_a_post_to_take_names_its_path_and_what_to_do) {
  // A good answer with a post in it. Served from another host in the second case, it must be
  // passed over: the host decides, not the path or the content.
  const std::string look_up = look_up_answer({item({.code = "A1"})}, "").dump();
  const struct {
    const char* what;
    std::vector<har_entry> entries;
    const char* said;
  } cases[] = {
      {"a sign-in page", {{.url = service.url() + "/accounts/login/?next=/explore/tags/sunset/", .mime = "text/html",
                           .body = "<html><body>Log in</body></html>"}},
       "sign-in or checkpoint page"},
      {"another tab", {{.url = "https://example.org/api/v1/tags/web_info/", .body = look_up}}, "holds no answer of the service"},
      {"bodies not kept", {{.url = service.url() + "/api/v1/tags/web_info/?tag_name=sunset"}}, "did not keep the bodies"},
      {"answers without posts", {{.url = service.url() + "/api/graphql", .body = R"({"data":{"xdt_viewer":{"id":"1"}}})"}},
       "holds 1 answers of the service (/api/graphql: xdt_viewer) but no post in them"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The file is written anew for each case under the same name, so the expected path stays the
    // same while the content changes.
    const fs::path file = capture("x.har", c.entries);
    const auto error = run_error_of([&] { import({file}); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), error_kind::capture_unusable);
    EXPECT_NE(std::string(error->what()).find(c.said), std::string::npos) << error->what();
    EXPECT_NE(std::string(error->what()).find(utf8_from_path(fs::absolute(file))), std::string::npos) << error->what();
    // The import fails on reading the capture, before a download could start.
    EXPECT_EQ(media_requests(), 0);
  }
  // Text that is not JSON at all falls into the same class as a capture without posts, instead of
  // ending in a parser's error.
  write_capture(root / "notes.har", "these are my notes, not a capture");
  const auto not_one = run_error_of([&] { import({root / "notes.har"}); });
  ASSERT_TRUE(not_one);
  EXPECT_EQ(not_one->kind(), error_kind::capture_unusable);
}
