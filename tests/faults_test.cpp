// The fault table: every fault of the service or the network, run against the fake service,
// with what the run must give and what it must leave on disk.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "collect/run/scrape.hpp"
#include "support/fake_service.hpp"
#include "support/sheet_reader.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using ms = std::chrono::milliseconds;

// An answer pushed for this path is used up before the listing given to set_look_up, so one pushed
// fault is followed by a good answer when the run asks again.
const std::string faults_look_up_path = "/api/v1/tags/web_info/";
const std::string faults_sections_path = "/api/v1/tags/faults/sections/";

// A row pairs one fault with its whole expected outcome. Fields are given by position and trailing
// ones may be left out, so a row that names only a failure also expects no waits.
struct fault_row {
  const char* name;
  // Called after the usual listing of A1 and A2 is set, so it may either queue faults in front of
  // that listing or replace it.
  std::function<void(fake_service&)> arrange;
  std::optional<error_kind> failure;  ///< empty: the run succeeds
  const char* words = "";             ///< part of the failure's message
  std::vector<ms> waits = {};         ///< every wait the run made, in order: none unless listed
  // Read only when failure is empty.
  std::int64_t posts = 2;             ///< posts saved by a successful run
};

// GoogleTest finds this by its name and signature and uses it to print the parameter, which would
// otherwise appear as raw bytes in a failure.
void PrintTo(const fault_row& row, std::ostream* os) { *os << row.name; }

json item_with_url(const fake_service& service, const char* code, const std::string& url) {
  json item = api_item(service, {.code = code});
  // Only the second candidate gets the given address, so the rows that use this depend on the run
  // taking that one into account.
  item["image_versions2"]["candidates"][1]["url"] = url;
  return item;
}

// The tests' clock stands at 2026-12-15 10:00:00 UTC.
const auto test_now = std::chrono::sys_days(std::chrono::year(2026) / 12 / 15) + std::chrono::hours(10);

// The answer holds the full body but breaks off after cut_after bytes: 0 sends none of it, and the
// size less one loses just the last byte. A stall makes the transfer hang instead of ending
// promptly.
canned_answer media_cut(const std::string& path, std::size_t cut_after, ms stall = 0ms) {
  canned_answer answer{200, fake_service::media_bytes(path), "image/jpeg"};
  answer.cut_after = cut_after;
  answer.stall = stall;
  return answer;
}

// The rows fix the retry rules. A 429 is waited out for as long as it asks, up to 600 seconds, or
// for 60 seconds if it names no time, and the third in a row ends the run. Server errors and
// broken transfers are retried after 5, 10 and 20 seconds, and the fourth failure ends the run.
// Refusals such as a login redirect, a 403 or an answer that cannot be read are not retried.
std::vector<fault_row> fault_table() {
  return {
      {"429 with Retry-After", [](fake_service& s) { s.push_answer(faults_look_up_path, {429, "", "text/plain", {{"Retry-After", "17"}}}); },
       std::nullopt, "", {17s}},
      {"429 with Retry-After as a date", [](fake_service& s) {
         // The date is two minutes after the fixed clock of the test, 10:02:00 against 10:00:00,
         // hence the wait of 120 seconds.
         s.push_answer(faults_look_up_path, {429, "", "text/plain", {{"Retry-After", "Tue, 15 Dec 2026 10:02:00 GMT"}}}); },
       std::nullopt, "", {120s}},
      {"429 without Retry-After", [](fake_service& s) { s.push_answer(faults_look_up_path, {429, ""}); }, std::nullopt, "", {60s}},
      {"429 asking for exactly the longest wait", [](fake_service& s) { s.push_answer(faults_look_up_path, {429, "", "text/plain", {{"Retry-After", "600"}}}); },
       std::nullopt, "", {600s}},
      {"429 asking for a quarter of an hour", [](fake_service& s) { s.push_answer(faults_look_up_path, {429, "", "text/plain", {{"Retry-After", "900"}}}); },
       error_kind::rate_limited, "Try again in about 15 minutes.", {}},
      {"429 asking for 31 years", [](fake_service& s) { s.push_answer(faults_look_up_path, {429, "", "text/plain", {{"Retry-After", "999999999"}}}); },
       error_kind::rate_limited, "Try again later, in a few hours.", {}},
      {"429 with Retry-After in the year 9999", [](fake_service& s) {
         // A 64-bit count of nanoseconds since 1970 ends in the year 2262, so this date and the
         // one in the next row must be handled without overflow and still read as too long a wait.
         s.push_answer(faults_look_up_path, {429, "", "text/plain", {{"Retry-After", "Fri, 31 Dec 9999 23:59:59 GMT"}}}); },
       error_kind::rate_limited, "slow down", {}},
      {"429 with Retry-After in the year 2700", [](fake_service& s) {
         s.push_answer(faults_look_up_path, {429, "", "text/plain", {{"Retry-After", "Mon, 01 Feb 2700 10:00:00 GMT"}}}); },
       error_kind::rate_limited, "slow down", {}},
      {"429 three times", [](fake_service& s) { for (int i = 0; i < 3; ++i) s.push_answer(faults_look_up_path, {429, ""}); },
       error_kind::rate_limited, "Try again in about 1 minute", {60s, 60s}},
      {"500 then success", [](fake_service& s) { s.push_answer(faults_look_up_path, {500, ""}); }, std::nullopt, "", {5s}},
      {"503 four times", [](fake_service& s) { for (int i = 0; i < 4; ++i) s.push_answer(faults_look_up_path, {503, ""}); },
       error_kind::unreachable, "Cannot reach", {5s, 10s, 20s}},
      {"connection closed in a media body, once", [](fake_service& s) { s.push_answer("/media/A1.jpg", media_cut("/media/A1.jpg", 1000)); },
       std::nullopt, "", {5s}},
      {"connection closed in a media body, always", [](fake_service& s) {
         // Four cuts are needed, one for the first attempt and one for each of three retries; with
         // three, the last retry would succeed.
         for (int i = 0; i < 4; ++i) s.push_answer("/media/A2.jpg", media_cut("/media/A2.jpg", 0)); },
       error_kind::unreachable, "Could not download alice_A2.jpg", {5s, 10s, 20s}},
      {"body shorter than its Content-Length", [](fake_service& s) {
         const std::string path = "/media/A1.jpg";
         // With a single byte missing, only a comparison with the announced length shows that the
         // file is not whole.
         for (int i = 0; i < 4; ++i) s.push_answer(path, media_cut(path, fake_service::media_bytes(path).size() - 1)); },
       error_kind::unreachable, "Could not download alice_A1.jpg", {5s, 10s, 20s}},
      {"stalled transfer", [](fake_service& s) { s.push_answer("/media/A1.jpg", media_cut("/media/A1.jpg", 100, 3000ms)); },
       std::nullopt, "", {5s}},
      {"redirect to the login page", [](fake_service& s) {
         s.push_answer(faults_look_up_path, {302, "", "text/html", {{"Location", "/accounts/login/?next=%2Fexplore%2F"}}}); },
       error_kind::login_required, "signed-in users"},
      {"redirect to the challenge", [](fake_service& s) { s.push_answer(faults_look_up_path, {302, "", "text/html", {{"Location", "/challenge/"}}}); },
       error_kind::blocked, "flagged"},
      {"HTML page in place of JSON", [](fake_service& s) { s.push_answer(faults_look_up_path, {200, "<!DOCTYPE html><html>Login</html>", "text/html"}); },
       error_kind::login_required, "signed-in users"},
      {"malformed JSON", [](fake_service& s) { s.push_answer(faults_look_up_path, {200, R"({"data": {"recent": )"}); },
       error_kind::bad_response, "does not understand"},
      {"JSON without the expected keys", [](fake_service& s) { s.push_answer(faults_look_up_path, {200, R"({"data": {"top": {"medias": []}}})"}); },
       error_kind::bad_response, "does not understand"},
      {"an empty further page", [](fake_service& s) {
         // The run asks for two posts, but the listing holds one and the next page none. It must
         // end with that one post and succeed, even though the empty page names a further cursor.
         s.set_look_up(look_up_answer({api_item(s, {.code = "A1"})}, "p2"));
         s.set_sections_page("p2", sections_block({}, "p3")); },
       std::nullopt, "", {}, 1},
      {"pages that repeat the same posts for ever", [](fake_service& s) {
         s.set_look_up(look_up_answer({api_item(s, {.code = "A1"})}, "p2"));
         // Page p2 names itself as the next page and brings only a post already seen, so the run
         // ends only if it notices that nothing new arrives.
         s.set_sections_page("p2", sections_block({api_item(s, {.code = "A1"})}, "p2")); },
       std::nullopt, "", {}, 1},
      {"media answers 403", [](fake_service& s) { s.push_answer("/media/A2.jpg", {403, "URL signature expired"}); },
       error_kind::unreachable, "HTTP 403"},
      {"media answers 404", [](fake_service& s) { s.push_answer("/media/A1.jpg", {404, "not found"}); },
       error_kind::unreachable, "HTTP 404"},
      {"user name ../x", [](fake_service& s) {
         // One bad user name among good posts fails the whole run instead of being skipped, and
         // the final walk over the folder shows that nothing was written outside the hashtag's
         // folder.
         s.set_look_up(look_up_answer({api_item(s, {.code = "A1"}), api_item(s, {.code = "A2", .user = "../x"})}, "")); },
       error_kind::bad_response, "does not understand"},
      {"shortcode with a slash", [](fake_service& s) {
         s.set_look_up(look_up_answer({api_item(s, {.code = "A1"}), api_item(s, {.code = "../A2"})}, "")); },
       error_kind::bad_response, "does not understand"},
      {"media address file:///etc/passwd", [](fake_service& s) {
         s.set_look_up(look_up_answer({api_item(s, {.code = "A1"}), item_with_url(s, "A2", "file:///etc/passwd")}, "")); },
       error_kind::bad_response, "does not fetch"},
      {"media address of plain http to another host", [](fake_service& s) {
         s.set_look_up(look_up_answer({api_item(s, {.code = "A1"}), item_with_url(s, "A2", "http://198.51.100.7/x.jpg")}, "")); },
       error_kind::bad_response, "does not fetch"},
      {"media redirect to a file address", [](fake_service& s) {
         // The listed address is acceptable and only the redirect's target is not, so the rule on
         // addresses has to hold after a redirect too.
         s.push_answer("/media/A1.jpg", {302, "", "text/html", {{"Location", "file:///etc/passwd"}}}); },
       error_kind::bad_response, "does not fetch"},
      {"an answer nested 50,000 levels deep", [](fake_service& s) { s.push_answer(faults_look_up_path, {200, std::string(50000, '[') + std::string(50000, ']')}); },
       error_kind::bad_response, "does not understand"},
      {"huge answer", [](fake_service& s) {
         // 33 << 20 gives 34,603,008 characters, a name of 33 MiB. The raw string ends inside the
         // JSON string, and the ordinary literal after the filler closes it.
         s.push_answer(faults_look_up_path, {200, R"({"data": {"name": ")" + std::string(33u << 20, 'x') + "\"}}"}); },
       error_kind::bad_response, "does not understand"},
  };
}

class fault_table_test : public ::testing::TestWithParam<fault_row> {};

// Each row runs two scrapes into one folder, a good one for E1 and then the one with the fault, so
// that the sheet of the first shows whether a failed run leaves earlier results alone.
TEST_P(fault_table_test, gives_its_outcome_and_leaves_nothing_half_written) {
  const fault_row& row = GetParam();
  temp_folder folder;
  fake_service service;
  std::ostringstream log;
  std::vector<ms> waits;
  run_options options;
  options.output_root = folder.path();
  options.service_url = service.url();
  // With no pause between requests, the recorded waits are those of the retries alone.
  options.pause = 0ms;
  options.http.low_speed_time = 1s;  // a stalled transfer is noticed in a second
  run_context context;
  context.log = [&](std::string_view line) { log << line << '\n'; };
  // The clock stands still, so a Retry-After given as a date always yields the same wait.
  context.clock = [] { return std::chrono::system_clock::time_point(test_now); };
  // Records the wait and returns at once, so even a row of 600 seconds finishes quickly. The
  // result says whether the wait ran out without a stop being requested.
  context.sleep = [&](ms duration, std::stop_token stop) {
    waits.push_back(duration);
    return !stop.stop_requested();
  };

  // An earlier run leaves a sheet that a failed run must not touch.
  service.set_look_up(look_up_answer({api_item(service, {.code = "E1"})}, ""));
  scrape_hashtag("faults", "1", options, context);
  const fs::path sheet = folder.path() / "images/#faults/instagram_data.xlsx";
  // The bytes are kept in memory because the second run writes to the same path when it succeeds.
  const auto earlier = file_bytes(sheet);
  ASSERT_TRUE(earlier);
  // Drops anything the first run recorded, so the comparison at the end covers the second run
  // only.
  waits.clear();

  // This must come before arrange, or it would overwrite the listing that some rows put in place.
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}), api_item(service, {.code = "A2"})}, ""));
  row.arrange(service);
  std::optional<run_error> failure;
  std::optional<run_result> result;
  try {
    result = scrape_hashtag("faults", "2", options, context);
  } catch (const run_error& error) {
    failure = error;
  }

  if (row.failure) {
    // An assertion that ends the test, because the lines below read the failure.
    ASSERT_TRUE(failure) << "the run succeeded";
    EXPECT_EQ(failure->kind(), *row.failure) << failure->what();
    EXPECT_NE(std::string(failure->what()).find(row.words), std::string::npos) << failure->what();
    EXPECT_EQ(file_bytes(sheet), earlier);
    if (*row.failure == error_kind::bad_response) {
      // A message such as "does not understand" says little by itself, so the log must also hold a
      // line on what the service sent.
      EXPECT_NE(log.str().find("service: "), std::string::npos) << "the answer was not logged";
    }
  } else {
    ASSERT_FALSE(failure) << failure->what();
    EXPECT_EQ(result->posts, row.posts);
    if (can_read_sheets) {
      // One row more than there are posts, for the titles. Each post here has a single picture and
      // so a single row.
      EXPECT_EQ(read_sheet(sheet).rows.size(), static_cast<std::size_t>(row.posts) + 1);
    }
  }
  // A row without waits expects none: a spurious retry fails it as a missing one does.
  EXPECT_EQ(waits, row.waits);

  // Every file is inside the hashtag's folder, and every media file is whole.
  for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), folder.path());
    // The parent must match exactly, so a file in a subfolder or elsewhere under the output root
    // fails as well.
    EXPECT_EQ(relative.parent_path(), fs::path("images/#faults")) << relative;
    const std::string name = relative.filename().string();
    EXPECT_NE(relative.extension(), ".part") << relative;
    if (name.starts_with("alice_")) {
      // Dropping the six characters of "alice_" turns alice_A1.jpg into /media/A1.jpg, the path it
      // was served from. The file of the earlier run, alice_E1.jpg, is checked the same way.
      const std::string served = "/media/" + name.substr(6);
      EXPECT_EQ(file_bytes(entry.path()), fake_service::media_bytes(served)) << relative;
    }
  }
  // Rows that fail compare the sheet by its bytes and need no reader, so only the successful ones
  // have a check to report as skipped.
  if (!row.failure) SAY_SKIPPED_SHEET_CHECKS();
}

INSTANTIATE_TEST_SUITE_P(faults, fault_table_test, ::testing::ValuesIn(fault_table()),
                         [](const ::testing::TestParamInfo<fault_row>& param) {
                           std::string name;
                           // GoogleTest accepts only letters, digits and underscores here, so "503
                           // four times" becomes 503_four_times. Names must stay distinct after
                           // this replacement. The cast is needed because isalnum is undefined for
                           // negative values.
                           for (char c : std::string(param.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(offline, a_service_that_cannot_be_reached_at_all_is_said_so_after_one_quick_retry) {
  temp_folder folder;
  std::string closed_port_url;
  {
    fake_service gone;  // its port is closed once it is gone
    // The address is copied out so that it outlives the service, whose port was real but now has
    // no listener.
    closed_port_url = gone.url();
  }
  std::vector<ms> waits;
  run_options options;
  options.output_root = folder.path();
  options.service_url = closed_port_url;
  options.pause = 0ms;
  run_context context;
  context.sleep = [&](ms duration, std::stop_token) {
    waits.push_back(duration);
    return true;
  };
  try {
    scrape_hashtag("sunset", "1", options, context);
    // This records a failure without throwing, so the handler below does not take it for the
    // expected error.
    ADD_FAILURE() << "the run succeeded";
  } catch (const run_error& error) {
    EXPECT_EQ(error.kind(), error_kind::unreachable);
    EXPECT_EQ(std::string(error.what()), "Cannot reach the service. Check the connection and try again.");
  }
  // One wait of 2 seconds, against the 5, 10 and 20 of a service that answers with errors: with no
  // connection at all the run gives up sooner.
  EXPECT_EQ(waits, std::vector<ms>{2s});
}

TEST(interrupted_runs, next_run_removes_leftovers_and_fetches_what_is_missing) {
  temp_folder folder;
  const fs::path hashtag_folder = folder.path() / "images/#faults";
  fake_service service;
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}), api_item(service, {.code = "A2"})}, ""));
  // What a run killed in the middle leaves: one whole file, one partial file, a partial sheet.
  fs::create_directories(hashtag_folder);
  // The whole file bears its post's time, as every file under its final name does.
  std::ofstream(hashtag_folder / "alice_A1.jpg", std::ios::binary) << fake_service::media_bytes("/media/A1.jpg");
  // The time is set after the stream has closed, since writing would change it. It is the default
  // taken_at of item_spec, the same one that api_item gives A1 when no other is named.
  fs::last_write_time(hashtag_folder / "alice_A1.jpg",
                      std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(item_spec{}.taken_at))));
  // A partial file of a post that is still listed: it must go, and the post must be fetched again.
  std::ofstream(hashtag_folder / "alice_A2.jpg.5e0c9a1f.part", std::ios::binary) << "partial";
  std::ofstream(hashtag_folder / "alice_Z9.jpg.0b7d4c2e.part", std::ios::binary) << "partial of a post no longer listed";
  // A sheet whose writing was cut short, under its temporary name.
  std::ofstream(hashtag_folder / "instagram_data.xlsx.writing-123.tmp", std::ios::binary) << "PK";
  std::ofstream(hashtag_folder / "clip.part", std::ios::binary) << "a person's own file";  // no run's form

  run_options options;
  options.output_root = folder.path();
  options.service_url = service.url();
  options.pause = 0ms;
  EXPECT_EQ(scrape_hashtag("faults", "2", options).posts, 2);
  EXPECT_EQ(service.count("/media/A1.jpg"), 0);  // complete under its final name: kept
  // The partial file does not count as the picture, so A2 is requested once.
  EXPECT_EQ(service.count("/media/A2.jpg"), 1);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(hashtag_folder)) names.push_back(entry.path().filename().string());
  // A directory iterator gives names in no set order, so they are sorted before the comparison.
  std::sort(names.begin(), names.end());
  // The list is exact, so a leftover that survives fails the test just as a missing file does.
  // Only clip.part keeps its .part ending.
  EXPECT_EQ(names, (std::vector<std::string>{".tagharvest.lock", "alice_A1.jpg", "alice_A2.jpg", "clip.part",
                                             "instagram_data.xlsx", "tagharvest-record.sqlite", "tagharvest-report.html",
                                             "tagharvest-sha256.txt"}));
}

}  // namespace
