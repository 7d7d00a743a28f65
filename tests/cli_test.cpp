// tagharvest-cli: arguments, exit statuses and what it prints.
#include "cli/cli.hpp"
#include "collect/run/outcome.hpp"
#include "collect/run/run_log.hpp"
#include "collect/base/utf8_path.hpp"

#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "support/fake_service.hpp"
#include "support/har_writer.hpp"
#include "support/sheet_reader.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest::testing;
using namespace tagharvest;
namespace fs = std::filesystem;

struct cli_run {
  int status;
  std::string out;
  std::string err;
};

// Runs the command line in-process, collecting into `root`.
cli_run run_cli(const std::vector<std::string>& args, const fs::path& root = {}) {
  std::ostringstream out, err;
  const int status = tagharvest::run_cli(args, out, err, {}, nullptr, root);
  return {status, out.str(), err.str()};
}

class cli_fixture : public ::testing::Test {
 protected:
  temp_folder folder;
  fake_service service;

  cli_run run_cli(const std::vector<std::string>& all) { return ::run_cli(all, folder.path()); }
  fs::path at(const fs::path& relative) const { return folder.path() / relative; }

  std::vector<std::string> args(std::vector<std::string> rest) {
    std::vector<std::string> all = {"--service-url", service.url(), "--pause", "0"};
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  }
};

TEST_F(cli_fixture, successful_run_prints_the_line_and_exits_zero) {
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}), api_item(service, {.code = "A2"})}, ""));
  const auto result = run_cli(args({"sun set", "2"}));
  EXPECT_EQ(result.status, 0) << result.err;
  // The last line names the report page.
  const std::string page = (folder.path() / "images" / "#sunset" / "tagharvest-report.html").string();
  EXPECT_EQ(result.out, "All images scraped and saved to images folder\nThe report page: " + page + "\n");
  EXPECT_TRUE(fs::exists(page));
  EXPECT_NE(result.err.find("post 1 of 2: A1"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("post 2 of 2: A2"), std::string::npos) << result.err;
  SKIP_REST_WITHOUT_SHEET_READER();
  const auto sheet = read_sheet(at("images/#sunset/instagram_data.xlsx"));
  ASSERT_EQ(sheet.rows.size(), 3u);
  for (std::size_t i = 1; i < sheet.rows.size(); ++i) {
    EXPECT_EQ(file_bytes(at("images/#sunset/" + *sheet.rows[i][0])),
              fake_service::media_bytes(sheet.rows[i][3]->substr(service.url().size())));
  }
}

TEST_F(cli_fixture, no_report_writes_no_page_and_names_none) {
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"})}, ""));
  const auto result = run_cli(args({"--no-report", "sunset", "1"}));
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "All images scraped and saved to images folder\n");
  EXPECT_FALSE(fs::exists(at("images/#sunset/tagharvest-report.html")));
  EXPECT_TRUE(fs::exists(at("images/#sunset/tagharvest-sha256.txt"))) << "the manifest comes with the sheet";
}

TEST_F(cli_fixture, verify_says_what_does_not_match_with_its_own_exit_status) {
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}), api_item(service, {.code = "A2"})}, ""));
  ASSERT_EQ(run_cli(args({"sunset", "2"})).status, 0);
  const auto untouched = run_cli({"--verify", "sunset"});
  EXPECT_EQ(untouched.status, 0) << untouched.err;
  EXPECT_EQ(untouched.out, "#sunset: 2 files as collected, in " + (folder.path() / "images" / "#sunset").string() + ".\n");

  std::ofstream(at("images/#sunset/alice_A1.jpg"), std::ios::binary | std::ios::app) << "x";
  const auto changed = run_cli({"--verify", "sunset"});
  EXPECT_EQ(changed.status, exit_does_not_match);
  EXPECT_TRUE(changed.out.starts_with("changed: alice_A1.jpg\n#sunset does not match its record")) << changed.out;

  const auto no_collection = run_cli({"--verify", "beach"});
  EXPECT_EQ(no_collection.status, exit_files);
  EXPECT_NE(no_collection.err.find("error: There is no collection of #beach to check"), std::string::npos);
  EXPECT_EQ(run_cli({"--verify"}).status, exit_usage);
}

TEST_F(cli_fixture, failures_print_one_error_line_and_exit_with_their_kind) {
  service.push_answer("/api/v1/tags/web_info/", {401, R"({"message":"Please wait a few minutes before you try again.","require_login":true})"});
  const auto refused = run_cli(args({"sunset", "2"}));
  EXPECT_EQ(refused.status, exit_login_required);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("error: The service shows #sunset only to signed-in users"), std::string::npos) << refused.err;
  EXPECT_FALSE(fs::exists(at("images/#sunset/instagram_data.xlsx")));

  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"})}, ""));
  const auto negative = run_cli(args({"sunset", "-1"}));  // "-1" is the limit, not an option
  EXPECT_EQ(negative.status, exit_usage);
  EXPECT_NE(negative.err.find("error: The download limit cannot be negative"), std::string::npos) << negative.err;

  const auto bad_limit = run_cli(args({"sunset", "three"}));
  EXPECT_EQ(bad_limit.status, exit_usage);
  EXPECT_EQ(bad_limit.err, "error: The download limit must be a whole number, such as 20; \"three\" is not.\n");
}

// Text from the service reaches the terminal and the log as text: an escape sequence cannot
// drive the terminal, and a line break cannot forge a line.
TEST_F(cli_fixture, control_characters_from_the_service_are_escaped_on_the_console_and_in_the_log) {
  service.set_look_up(look_up_answer(
      {api_item(service, {.code = "A1\x1B]0;owned\x07\n2026-12-15T00:00:00Z forged line\xE2\x80\xAE"})}, ""));
  const fs::path log_path = at("log/tagharvest.log");
  std::ostringstream out, err;
  {
    run_log log(log_path);
    EXPECT_EQ(tagharvest::run_cli(args({"sunset", "1"}), out, err, {}, &log, folder.path()), exit_other) << err.str();
  }
  const std::string shown = "A1\\x1B]0;owned\\x07\\x0A2026-12-15T00:00:00Z forged line\\u{202E}";
  EXPECT_NE(err.str().find(shown), std::string::npos) << err.str();
  const auto logged = file_bytes(log_path);
  ASSERT_TRUE(logged);
  EXPECT_NE(logged->find(shown), std::string::npos) << *logged;
  for (const std::string& text : {err.str(), *logged}) {
    EXPECT_EQ(text.find('\x1B'), std::string::npos);
    EXPECT_EQ(text.find('\x07'), std::string::npos);
    EXPECT_EQ(text.find("\n2026-12-15T00:00:00Z forged"), std::string::npos);
  }
}

TEST(cli, usage_errors_exit_two_and_help_exits_zero) {
  struct case_t {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{}, 2},
      {{"sunset"}, 2},
      {{"--only-new", "sunset"}, 2},
      {{"--pause"}, 2},
      {{"--kind", "films", "a", "1"}, 2},
      {{"--also", "csv,xml", "a", "1"}, 2},
      {{"--pause", "soon", "a", "1"}, 2},
      {{"--pause", "-1", "a", "1"}, 2},
      {{"--any-caption", "a", "1"}, 2},  // it goes with an import
      {{"--from-capture"}, 2},
      {{"--verify", "--from-capture", "x.har", "a"}, 2},
      {{"--help"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const auto result = run_cli(c.args);
    EXPECT_EQ(result.status, c.status);
    if (c.status == 2) {
      EXPECT_NE(result.err.find("usage: tagharvest-cli"), std::string::npos);
    }
    if (c.status == 0) {
      EXPECT_NE(result.out.find("--service-url URL"), std::string::npos);
    }
  }
}

TEST_F(cli_fixture, several_hashtags_run_in_turn_and_one_failing_does_not_stop_the_rest) {
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"})}, ""));
  const auto result = run_cli(args({"--also", "json", "sunset", "bad/tag", "beach", "1"}));
  EXPECT_EQ(result.status, 2) << result.err;  // the first failure's
  EXPECT_NE(result.err.find("#bad/tag (2 of 3)"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("error: "), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("2 of 3 hashtags saved; failed: #bad/tag."), std::string::npos) << result.err;
  const auto page = [&](const char* hashtag) { return (folder.path() / "images" / hashtag / "tagharvest-report.html").string(); };
  EXPECT_EQ(result.out, "All images scraped and saved to images folder\nThe report page: " + page("#sunset") +
                            "\nAll images scraped and saved to images folder\nThe report page: " + page("#beach") + "\n");
  for (const char* hashtag_folder : {"images/#sunset", "images/#beach"}) {
    EXPECT_EQ(file_bytes(at(hashtag_folder) / "alice_A1.jpg"), fake_service::media_bytes("/media/A1.jpg"))
        << hashtag_folder;
    EXPECT_TRUE(fs::exists(at(hashtag_folder) / "instagram_data.json")) << hashtag_folder;
  }

  // Every hashtag saved: status 0, and the summary on standard output.
  const auto saved = run_cli(args({"sunset", "beach", "1"}));
  EXPECT_EQ(saved.status, 0) << saved.err;
  EXPECT_TRUE(saved.out.ends_with("2 of 2 hashtags saved.\n")) << saved.out;

  // A limit that cannot be used is said once, before any hashtag.
  const auto bad_limit = run_cli(args({"sunset", "beach", "three"}));
  EXPECT_EQ(bad_limit.status, 2);
  EXPECT_EQ(bad_limit.err.find("#sunset"), std::string::npos) << bad_limit.err;
}

TEST_F(cli_fixture, double_dash_ends_the_options) {
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"})}, ""));
  const auto result = run_cli(args({"--", "sunset", "1"}));
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(fs::exists(at("images/#sunset/alice_A1.jpg")));
}

// No hashtag begins with "-": such a word is an option that Tagharvest does not know, named in a
// usage error before anything is asked of the service or made on the disk. Only the LIMIT may
// be a negative number, which the run refuses in its own words (see above).
TEST_F(cli_fixture, a_word_that_begins_with_a_dash_and_is_no_option_is_a_usage_error_naming_it) {
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"})}, ""));
  struct {
    std::vector<std::string> args;
    const char* named;
  } cases[] = {
      {{"--bogus", "sunset", "3"}, "\"--bogus\""},
      {{"sunset", "-x", "3"}, "\"-x\""},
      {{"sunset", "3", "--bogus"}, "\"--bogus\""},
      {{"sunset", "--Only-new", "3"}, "\"--Only-new\""},
      {{"-5", "3"}, "\"-5\""},
      {{"--bogus"}, "\"--bogus\""},
      {{"--", "--pause", "1"}, "\"--pause\""},
      {{"--verify", "-x"}, "\"-x\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const auto result = run_cli(args(c.args));
    EXPECT_EQ(result.status, exit_usage);
    EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("usage: tagharvest-cli"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
  EXPECT_EQ(service.requests().size(), 0u);
  EXPECT_FALSE(fs::exists(at("images")));
}

// A script or a scheduler tells each kind of failure by its exit status, and reads the same
// sentence that the window shows after "error: ".
TEST_F(cli_fixture, each_kind_of_failure_has_its_own_exit_status) {
  const std::string look_up = "/api/v1/tags/web_info/";
  struct {
    const char* name;
    std::function<void()> prepare;
    int status;
    const char* says;
  } cases[] = {
      {"not found", [&] { service.set_look_up(json::parse(R"({"data": null})")); }, exit_not_found,
       "error: The service does not know the hashtag \"sunset\"."},
      {"login", [&] { service.push_answer(look_up, {401, R"({"require_login":true})"}); }, exit_login_required,
       "error: The service shows #sunset only to signed-in users"},
      {"slow down",
       [&] {
         for (int i = 0; i < 3; ++i) service.push_answer(look_up, {429, "{}", "application/json", {{"Retry-After", "0"}}});
       },
       exit_rate_limited, "error: The service asks us to slow down."},
      {"flagged", [&] { service.push_answer(look_up, {400, R"({"message":"checkpoint_required"})"}); }, exit_rate_limited,
       "error: The service has flagged this network"},
      {"files", [&] { std::ofstream(at("images")) << "a file where the folder belongs"; }, exit_files,
       "error: Could not create the folder "},
      {"not understood", [&] { service.push_answer(look_up, {200, "{}"}); }, exit_other,
       "error: The service answered in a form Tagharvest does not understand"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(at("images"));
    service.set_look_up(look_up_answer({api_item(service, {.code = "A1"})}, ""));
    c.prepare();
    const auto result = run_cli(args({"sunset", "1"}));
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

TEST(cli, a_password_in_the_service_address_is_a_usage_error_and_is_written_nowhere) {
  temp_folder folder;
  tagharvest::run_log log(folder.path() / "tagharvest.log");
  std::ostringstream out, err;
  const int status = tagharvest::run_cli({"--service-url", "http://user:s3cret@127.0.0.1:1", "sunset", "1"}, out, err, {},
                                         &log, folder.path());
  EXPECT_EQ(status, exit_usage);
  EXPECT_NE(err.str().find("must not hold a user name or password"), std::string::npos) << err.str();
  EXPECT_EQ(err.str().find("s3cret"), std::string::npos);
  EXPECT_EQ(file_bytes(folder.path() / "tagharvest.log").value_or("").find("s3cret"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder.path() / "images"));
  // The run refuses it too, whoever calls it, without repeating it.
  run_options options;
  options.service_url = "https://user:s3cret@service.test";
  const run_outcome refused = outcome_of([&] { return scrape_hashtag("sunset", "1", options); });
  EXPECT_EQ(refused.kind, outcome_kind::bad_input);
  EXPECT_EQ(refused.sentence.find("s3cret"), std::string::npos);
}

TEST(cli, a_service_that_cannot_be_reached_exits_with_its_own_status) {
  temp_folder folder;
  // Nothing listens on port 1 of loopback: the connection is refused at once.
  const auto result = run_cli({"--service-url", "http://127.0.0.1:1", "--pause", "0", "sunset", "1"}, folder.path());
  EXPECT_EQ(result.status, exit_unreachable) << result.err;
  EXPECT_NE(result.err.find("error: Cannot reach the service."), std::string::npos) << result.err;
}

}  // namespace

namespace {

TEST_F(cli_fixture, an_import_prints_its_notes_after_the_line_and_its_failures_exit_with_their_own_statuses) {
  const std::string listing = service.url() + "/api/v1/tags/web_info/?tag_name=sunset";
  const auto answer = [&](const std::string& address_end) {
    json item = api_item(service, {.code = "A1"});
    json other = api_item(service, {.code = "B2", .caption = "no tag here"});
    for (auto& version : item["image_versions2"]["candidates"]) version["url"] = version["url"].get<std::string>() + address_end;
    return look_up_answer({item, other}, "").dump();
  };
  write_capture(at("ok.har"), har_text({{.url = listing, .body = answer("")}}));
  write_capture(at("old.har"), har_text({{.url = listing, .body = answer("?oe=10")}}));  // expired in 1970
  write_capture(at("notes.har"), "my notes");

  const auto saved = run_cli(args({"--from-capture", utf8_from_path(at("ok.har")), "sunset", "5"}));
  EXPECT_EQ(saved.status, exit_saved) << saved.err;
  EXPECT_TRUE(saved.out.starts_with("All images scraped and saved to images folder\n"
                                    "1 post in the capture does not carry #sunset in the caption;"))
      << saved.out;

  const struct {
    const char* capture;
    int status;
    const char* says;
  } cases[] = {
      {"old.har", exit_expired, "error: Every media address of the posts to take had expired"},
      {"notes.har", exit_capture_unusable, "is not a browser capture"},
      {"missing.har", exit_files, "Could not open the browser capture"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.capture);
    fs::remove_all(at("images"));
    const auto result = run_cli(args({"--from-capture", utf8_from_path(at(c.capture)), "sunset", "5"}));
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  }
}

}  // namespace
