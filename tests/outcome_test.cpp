// How each way a run ends becomes its kind, its sentence, its path and its exit status.
#include "collect/run/outcome.hpp"

#include <new>
#include <stdexcept>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "collect/base/translation.hpp"

namespace {

using namespace tagharvest;
namespace fs = std::filesystem;

// Runs outcome_of on small callables that return a run_result or throw, and checks the kind,
// sentence, path and exit status that come back. A returned result counts as saved or stopped by
// its `stopped` flag; an exception is sorted by its type and, for run_error, by the kind it
// carries. The last test installs a German translator, which is state of the whole program and is
// taken out again in TearDown. The helper here always uses the same folder, because the expected
// sentences and paths name it.
run_result stopped_with(std::int64_t posts, std::size_t files) {
  run_result result;
  result.folder = "images/#sunset";
  result.posts = posts;
  result.files = files;
  result.stopped = true;
  return result;
}

TEST(outcome_of, each_way_a_run_ends_has_its_kind_sentence_path_and_exit_status) {
  struct {
    const char* name;
    // The lambdas that only throw must spell out `-> run_result`: without it their return type
    // would be void, and std::function<run_result()> would not accept them.
    std::function<run_result()> run;
    // Several errors can share one outcome: rate_limited and blocked both end as rate_limited with
    // status 5, while retired, bad_response, bad_alloc and logic_error all end as other with
    // status 1.
    outcome_kind kind;
    int status;
    std::string sentence;
    // The sheet for a saved run, the folder for a stopped one, and for a file failure the path
    // that the exception carried. The other failures leave it empty.
    fs::path path;
  } cases[] = {
      {"saved", [] { return run_result{.sheet = "images/#a/instagram_data.xlsx", .posts = 3}; }, outcome_kind::saved, 0,
       "All images scraped and saved to images folder", "images/#a/instagram_data.xlsx"},
      {"stopped with posts", [] { return stopped_with(2, 3); }, outcome_kind::stopped, 130,
       "Stopped: 2 posts (3 files) saved to images/#sunset, with their spreadsheet.", "images/#sunset"},
      {"stopped with one", [] { return stopped_with(1, 1); }, outcome_kind::stopped, 130,
       "Stopped: 1 post (1 file) saved to images/#sunset, with their spreadsheet.", "images/#sunset"},
      {"stopped with none", [] { return stopped_with(0, 0); }, outcome_kind::stopped, 130,
       "Stopped before any post was saved.", "images/#sunset"},
      {"bad input", [] () -> run_result { throw run_error(error_kind::bad_input, "b"); }, outcome_kind::bad_input, 2, "b", {}},
      {"not found", [] () -> run_result { throw run_error(error_kind::not_found, "n"); }, outcome_kind::not_found, 3, "n", {}},
      {"login", [] () -> run_result { throw run_error(error_kind::login_required, "l"); }, outcome_kind::login_required, 4, "l", {}},
      {"slow down", [] () -> run_result { throw run_error(error_kind::rate_limited, "r"); }, outcome_kind::rate_limited, 5, "r", {}},
      {"flagged", [] () -> run_result { throw run_error(error_kind::blocked, "f"); }, outcome_kind::rate_limited, 5, "f", {}},
      {"unreachable", [] () -> run_result { throw run_error(error_kind::unreachable, "u"); }, outcome_kind::unreachable, 6, "u", {}},
      {"files", [] () -> run_result { throw run_error(error_kind::file_system, "d", "images/#a"); }, outcome_kind::file_system, 7, "d",
       "images/#a"},
      {"retired", [] () -> run_result { throw run_error(error_kind::retired, "t"); }, outcome_kind::other, 1, "t", {}},
      {"not understood", [] () -> run_result { throw run_error(error_kind::bad_response, "x"); }, outcome_kind::other, 1, "x", {}},
      {"out of memory", [] () -> run_result { throw std::bad_alloc(); }, outcome_kind::other, 1,
       "The computer ran out of memory during the run. Close other programs and try again.", {}},
      {"file system, unforeseen", [] () -> run_result {
         // The outcome's path stays relative, just as it was thrown; only the sentence spells it
         // out in full, as the next test shows.
         throw fs::filesystem_error("rename", "images/#a/b.jpg", std::make_error_code(std::errc::permission_denied));
       }, outcome_kind::file_system, 7, "", "images/#a/b.jpg"},
      {"anything else", [] () -> run_result { throw std::logic_error("bad index"); }, outcome_kind::other, 1,
       "The run failed unexpectedly: bad index", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const run_outcome outcome = outcome_of(c.run);
    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.exit_status(), c.status);
    EXPECT_EQ(outcome.path, c.path);
    // A stopped run is no failure although its status, 130, is not zero, so failed() must go by
    // the kind and not by the status.
    EXPECT_EQ(outcome.failed(), c.kind != outcome_kind::saved && c.kind != outcome_kind::stopped);
    // The one case without a sentence has a full path in its text, which depends on where the
    // tests are started. The next test checks that text in parts.
    if (!c.sentence.empty()) {
      EXPECT_EQ(outcome.sentence, c.sentence);
    }
  }
}

TEST(outcome_of, an_unforeseen_file_failure_names_the_full_path_and_what_to_do) {
  const run_outcome outcome = outcome_of([]() -> run_result {
    throw fs::filesystem_error("rename", "images/#a/b.jpg", std::make_error_code(std::errc::permission_denied));
  });
  // Resolved against the working directory, so the expected text has to be computed: started in
  // /work, it is "/work/images/#a/b.jpg".
  const std::string full = fs::absolute("images/#a/b.jpg").string();
  EXPECT_TRUE(outcome.sentence.starts_with("Could not use " + full + ": ")) << outcome.sentence;
  EXPECT_NE(outcome.sentence.find("folder that you can write to"), std::string::npos) << outcome.sentence;
}

// In a language that puts the folder first, the stopped run's sentence takes the folder and the
// files' own plural form where the translation puts them, and a folder whose name holds "%2"
// stays as it is.
// Puts the English back after the test: the language is the whole program's.
class in_a_language : public ::testing::Test {
 protected:
  // GoogleTest calls this even after a failed assertion in the test body, so a failing test cannot
  // leave German switched on for the tests after it.
  void TearDown() override { use_language({}); }
};

TEST_F(in_a_language, a_translated_sentence_takes_its_values_where_the_language_puts_them) {
  use_language({[](const char* context, const char* source, const char*, int n) -> std::string {
                  const std::string text(source);
                  // The translator answers for one context only and gives an empty string for any
                  // text it has no entry for.
                  if (std::string(context) != "outcome") return {};
                  // The files are counted in a text of their own, apart from the posts, so each
                  // noun takes its own form: 2 posts with 1 file give "2 Beiträge (1 Datei)", and
                  // 1 post with 3 files gives "1 Beitrag (3 Dateien)".
                  if (text == "%n file(s)") return n == 1 ? "1 Datei" : std::to_string(n) + " Dateien";
                  if (text == "Stopped: %n post(s) (%2) saved to %1, with their spreadsheet.") {
                    return "In %1 gespeichert: " + std::to_string(n) + (n == 1 ? " Beitrag" : " Beitr\u00E4ge") + " (%2).";
                  }
                  if (text == "All images scraped and saved to images folder") return "Alle Bilder gespeichert";
                  return {};
                },
                {}});
  run_result stopped = stopped_with(2, 1);
  // Filling in %1 and then searching the result for %2 would turn this folder into "images/#1001
  // Datei", so an inserted value must not be searched again.
  stopped.folder = "images/#100%2";
  EXPECT_EQ(outcome_of([&] { return stopped; }).sentence, "In images/#100%2 gespeichert: 2 Beitr\u00E4ge (1 Datei).");
  EXPECT_EQ(outcome_of([] { return stopped_with(1, 3); }).sentence, "In images/#sunset gespeichert: 1 Beitrag (3 Dateien).");
  // A default run_result is not marked as stopped, so it counts as saved even with no posts and no
  // sheet.
  EXPECT_EQ(outcome_of([] { return run_result{}; }).sentence, "Alle Bilder gespeichert");
}

}  // namespace
