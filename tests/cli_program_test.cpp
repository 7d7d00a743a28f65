// The built tagharvest-cli as a person runs it: stopped with Ctrl+C or TERM mid-run, and
// started where it may not write, as an unprivileged user (the tests run as root here).
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "collect/files/collection_record.hpp"
#include "support/child_process.hpp"
#include "support/fake_service.hpp"
#include "support/sheet_reader.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest::testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

const std::string cli_program = TAGHARVEST_CLI;

class cli_program_fixture : public ::testing::Test {
 protected:
  temp_folder folder;
  working_directory cwd{folder.path()};
  fake_service service;

  std::vector<std::string> command(const std::string& hashtag, const std::string& limit) {
    return {cli_program, "--service-url", service.url(), "--pause", "0", hashtag, limit};
  }

  // The names in `dir`, sorted.
  static std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(cli_program_fixture, ctrl_c_or_term_mid_run_keeps_the_saved_posts_with_their_sheet) {
  struct {
    const char* name;
    int signal_number;
    int status;
  } cases[] = {{"Ctrl+C", SIGINT, 130}, {"TERM", SIGTERM, 143}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all("images");
    service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}),
                                        api_item(service, {.code = "B2", .user = "bob", .media_type = 8, .children = {1, 1}}),
                                        api_item(service, {.code = "A3", .image_bytes = 4u << 20})},
                                       ""));
    service.set_media_delay("/media/B2_child2.jpg", 3s);  // the run is stopped while these come
    service.set_media_delay("/media/A3~4194304.jpg", 3s);
    child_process cli(command("sunset", "3"));
    // The stop lands once the carousel's first picture has arrived whole, its second still on
    // its way.
    const std::string first_picture = fake_service::media_bytes("/media/B2_child1.jpg");
    ASSERT_TRUE(eventually([&] {
      if (!fs::exists("images/#sunset/alice_A1.jpg")) return false;
      for (const auto& entry : fs::directory_iterator("images/#sunset")) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("bob_B2_1.jpg") && file_bytes(entry.path()) == first_picture) return true;
      }
      return false;
    })) << cli.err();
    cli.signal(c.signal_number);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(cli.wait(), c.status) << cli.err();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s) << "the stop waited for the transfers";
    EXPECT_NE(cli.err().find("Stopped: 1 post (1 file) saved to images/#sunset, with their spreadsheet."),
              std::string::npos)
        << cli.err();
    EXPECT_EQ(cli.out(), "");
    // Every file whole, none partial, and the folder's media files are exactly those of the
    // posts the sheet lists: the half-saved carousel leaves none of its files, not even the one
    // that arrived, and a later run fetches it whole.
    EXPECT_EQ(names_in("images/#sunset"),
              (std::vector<std::string>{".tagharvest.lock", "alice_A1.jpg", "instagram_data.xlsx",
                                        "tagharvest-record.sqlite", "tagharvest-report.html", "tagharvest-sha256.txt"}));
    EXPECT_EQ(file_bytes("images/#sunset/alice_A1.jpg"), fake_service::media_bytes("/media/A1.jpg"));
    child_process check({cli_program, "--verify", "sunset"});
    EXPECT_EQ(check.wait(), 0) << check.out() << check.err();
    if (can_read_sheets) {
      const auto sheet = read_sheet("images/#sunset/instagram_data.xlsx");
      ASSERT_EQ(sheet.rows.size(), 2u);
      EXPECT_EQ(sheet.rows[1][0], "alice_A1.jpg");
    }
  }
}

TEST_F(cli_program_fixture, a_second_ctrl_c_ends_at_once_without_an_incomplete_file) {
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1", .image_bytes = 8u << 20})}, ""));
  service.set_media_delay(3s);
  child_process cli(command("sunset", "1"));
  ASSERT_TRUE(eventually([] { return !partial_files("images/#sunset").empty(); })) << cli.err();
  cli.signal(SIGINT);
  cli.signal(SIGINT);
  EXPECT_EQ(cli.wait(), 130) << cli.err();
  EXPECT_FALSE(fs::exists("images/#sunset/alice_A1.jpg"));
  EXPECT_FALSE(fs::exists("images/#sunset/instagram_data.xlsx"));
}

TEST_F(cli_program_fixture, killed_mid_run_it_leaves_a_whole_record_and_the_next_run_completes_the_collection) {
  std::vector<json> items;
  std::vector<std::string> names;
  for (int i = 0; i < 30; ++i) {
    items.push_back(api_item(service, {.code = "K" + std::to_string(i)}));
    names.push_back("alice_K" + std::to_string(i) + ".jpg");
  }
  service.set_look_up(look_up_answer(items, ""));
  service.set_media_delay(150ms);  // so that the kill lands while files are saved and recorded
  const std::vector<std::string> only_new = {cli_program, "--service-url", service.url(), "--pause", "0",
                                             "--only-new", "--also", "json", "sunset", "30"};
  const auto saved = [&names] {
    return std::count_if(names.begin(), names.end(), [](const std::string& name) { return fs::exists("images/#sunset/" + name); });
  };
  child_process killed(only_new);
  ASSERT_TRUE(eventually([&] { return saved() >= 8; })) << killed.err();
  killed.signal(SIGKILL);
  killed.wait();
  const auto kept = saved();
  ASSERT_LT(kept, 30) << "the run ended before the kill";

  // The fake counts a media request once it has answered it: the killed run's last requests are
  // counted once their delay has passed.
  std::this_thread::sleep_for(500ms);
  service.set_media_delay(0ms);
  const int media_before = service.count_starting_with("/media/");
  child_process again(only_new);
  EXPECT_EQ(again.wait(), 0) << again.err();
  // Only the files that the killed run did not save are fetched, and every post is listed once,
  // in the listing's order.
  EXPECT_EQ(service.count_starting_with("/media/") - media_before, 30 - kept);
  std::ifstream in("images/#sunset/instagram_data.json");
  std::vector<std::string> listed;
  for (const auto& row : json::parse(in)) listed.push_back(row.at("image_name"));
  EXPECT_EQ(listed, names);
  for (const auto& name : names) {
    EXPECT_EQ(file_bytes("images/#sunset/" + name), fake_service::media_bytes("/media/" + name.substr(6))) << name;
  }
  EXPECT_TRUE(partial_files("images/#sunset").empty());
}

TEST_F(cli_program_fixture, killed_while_its_files_arrive_out_of_order_the_next_run_lists_them_all_and_takes_new_ones) {
  // 200 posts on pages of 20 that come at once: the listing runs far ahead of the downloads.
  std::vector<std::string> names;
  std::vector<json> page;
  for (int i = 0; i < 200; ++i) {
    const std::string code = "F" + std::to_string(1000 + i);
    page.push_back(api_item(service, {.code = code}));
    names.push_back("alice_" + code + ".jpg");
    if (page.size() < 20) continue;
    const std::string here = i < 20 ? "" : "p" + std::to_string(i / 20);
    const std::string next = i + 1 < 200 ? "p" + std::to_string(i / 20 + 1) : "";
    if (here.empty()) {
      service.set_look_up(look_up_answer(page, next));
    } else {
      service.set_sections_page(here, sections_block(page, next));
    }
    page.clear();
  }
  service.set_media_delay(40ms);
  const auto whole = [&names] {
    std::size_t count = 0;
    while (count < names.size() && fs::exists("images/#sunset/" + names[count])) ++count;
    return count;
  };
  const auto command = [this](const std::string& limit) {
    return std::vector<std::string>{cli_program, "--service-url", service.url(), "--pause", "0", "--only-new",
                                    "--also", "json", "sunset", limit};
  };
  child_process killed(command("200"));
  // Past the record's commit interval into the downloads, so that what it committed counts.
  ASSERT_TRUE(eventually([&] { return whole() >= 140; })) << killed.err();
  killed.signal(SIGKILL);
  killed.wait();
  std::this_thread::sleep_for(500ms);  // the killed run's last requests reach the fake's count
  ASSERT_LT(whole(), 200u) << "the run ended before the kill";
  // What the next run should list: the posts that the record held after the kill, in listing
  // order, then those that the next run meets, in listing order: the posts whose files a kill
  // left whole before they were recorded, and the three it takes, the first not in the folder.
  const auto held = tagharvest::collection_record("images/#sunset", "sunset").collected_shortcodes();
  std::vector<std::string> expected;
  for (const auto& name : names) {
    if (held.count(name.substr(6, 5))) expected.push_back(name);
  }
  EXPECT_GE(expected.size(), 20u) << "the killed run recorded few of the posts whose files were saved";
  for (std::size_t next = 0, taken = 0; taken < 3; ++next) {
    if (held.count(names[next].substr(6, 5))) continue;
    expected.push_back(names[next]);
    if (!fs::exists("images/#sunset/" + names[next])) ++taken;
  }

  service.set_media_delay(0ms);
  const int media_before = service.count_starting_with("/media/");
  child_process again(command("3"));
  EXPECT_EQ(again.wait(), 0) << again.err();
  // Three posts that were not in the folder, and nothing else, are fetched; the sheet lists
  // every post whose file was whole, and those three, in the listing's order.
  EXPECT_EQ(service.count_starting_with("/media/") - media_before, 3);
  std::ifstream in("images/#sunset/instagram_data.json");
  std::vector<std::string> listed;
  for (const auto& row : json::parse(in)) listed.push_back(row.at("image_name"));
  EXPECT_EQ(listed, expected);
  for (const auto& name : listed) {
    EXPECT_EQ(file_bytes("images/#sunset/" + name), fake_service::media_bytes("/media/" + name.substr(6))) << name;
  }
}

// Runs the program as the unprivileged user "nobody" where the process runs as root, for whom
// permissions change nothing.
std::vector<std::string> as_unprivileged(std::vector<std::string> command) {
  if (geteuid() != 0) return command;
  command.insert(command.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  return command;
}

TEST_F(cli_program_fixture, folders_that_refuse_writing_are_named_before_any_download) {
  if (geteuid() == 0 && !fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "setpriv is missing: cannot drop root";
  const fs::path root = fs::canonical(folder.path());
  struct {
    const char* name;
    std::vector<fs::path> read_only;  // made, in order; the rest of the tree is writable
    std::string message;
  } cases[] = {
      {"working folder", {"."}, "Could not create the folder " + (root / "images").string() + ": permission denied."},
      {"images", {"images"}, "Could not create a folder in " + (root / "images").string() + ": permission denied."},
      {"hashtag folder", {"images", "images/#sunset"},
       "Could not save files in the folder " + (root / "images/#sunset").string() + ": permission denied."},
  };
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"})}, ""));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all("images");
    fs::permissions(".", fs::perms::all);
    for (const auto& made : c.read_only) {
      fs::create_directories(made);
      fs::permissions(made, fs::perms::all);
    }
    fs::permissions(c.read_only.back(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const int media_before = service.count_starting_with("/media/");
    child_process cli(as_unprivileged(command("sunset", "1")));
    EXPECT_EQ(cli.wait(), 7) << cli.err();  // files
    EXPECT_NE(cli.err().find(c.message), std::string::npos) << cli.err();
    EXPECT_NE(cli.err().find("Start Tagharvest from a folder that you can write to"), std::string::npos) << cli.err();
    EXPECT_EQ(service.count_starting_with("/media/"), media_before);
    fs::permissions(".", fs::perms::all);
  }
}

TEST_F(cli_program_fixture, a_record_that_cannot_be_written_is_named_before_any_download) {
  if (geteuid() == 0 && !fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "setpriv is missing: cannot drop root";
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}), api_item(service, {.code = "A2"})}, ""));
  child_process first(command("sunset", "1"));
  ASSERT_EQ(first.wait(), 0) << first.err();
  // Everything writable by anyone but the record itself, which is read-only.
  const fs::path record = fs::canonical(folder.path()) / "images/#sunset/tagharvest-record.sqlite";
  for (const fs::path& writable : {fs::path("."), fs::path("images"), fs::path("images/#sunset")}) {
    fs::permissions(writable, fs::perms::all);
  }
  fs::permissions("images/#sunset/.tagharvest.lock", fs::perms::all);
  fs::permissions(record, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto before = file_bytes(record);
  const int media_before = service.count_starting_with("/media/");

  child_process cli(as_unprivileged(command("sunset", "2")));
  EXPECT_EQ(cli.wait(), 7) << cli.err();  // files
  EXPECT_NE(cli.err().find("The collection record " + record.string() + " cannot be written"), std::string::npos)
      << cli.err();
  EXPECT_EQ(service.count_starting_with("/media/"), media_before);
  EXPECT_EQ(file_bytes(record), before);
}

TEST_F(cli_program_fixture, a_check_reads_a_collection_that_it_may_not_write_and_changes_nothing) {
  if (geteuid() == 0 && !fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "setpriv is missing: cannot drop root";
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}), api_item(service, {.code = "A2"})}, ""));
  child_process run(command("sunset", "2"));
  ASSERT_EQ(run.wait(), 0) << run.err();
  // As a share that someone else collected into: everything readable, nothing writable, and the
  // lock file as a run leaves it, readable by its owner alone.
  const auto read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const auto readable_folder = read_only | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  fs::permissions(".", readable_folder);
  fs::permissions("images", readable_folder);
  for (const auto& entry : fs::directory_iterator("images/#sunset")) {
    if (entry.path().filename() != ".tagharvest.lock") fs::permissions(entry.path(), read_only);
  }
  fs::permissions("images/#sunset", readable_folder);
  const std::vector<std::string> names_before = names_in("images/#sunset");
  const auto record_before = file_bytes("images/#sunset/tagharvest-record.sqlite");

  child_process check(as_unprivileged({cli_program, "--verify", "sunset"}));
  const int status = check.wait();
  for (const char* writable : {".", "images", "images/#sunset"}) fs::permissions(writable, fs::perms::all);
  EXPECT_EQ(status, 0) << check.out() << check.err();
  EXPECT_NE(check.out().find("#sunset: 2 files as collected"), std::string::npos) << check.out() << check.err();
  EXPECT_EQ(names_in("images/#sunset"), names_before);
  EXPECT_EQ(file_bytes("images/#sunset/tagharvest-record.sqlite"), record_before);
}

TEST_F(cli_program_fixture, a_run_leaves_its_lines_and_details_in_the_log_and_no_cookie) {
  const fs::path state = folder.path() / "state";
  setenv("XDG_STATE_HOME", state.c_str(), 1);
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"})}, ""));
  child_process cli(command("sunset", "1"));
  const int status = cli.wait();
  unsetenv("XDG_STATE_HOME");
  ASSERT_EQ(status, 0) << cli.err();
  const auto log = file_bytes(state / "tagharvest" / "tagharvest.log");
  ASSERT_TRUE(log);
  const std::string sheet = (fs::canonical(folder.path()) / "images/#sunset/instagram_data.xlsx").string();
  const std::vector<std::string> lines = {
      "tagharvest-cli --service-url " + service.url(), "Tagharvest ", "libcurl/", "libxlsxwriter ", "found #sunset",
      "post 1 of 1: A1", "request " + service.url() + "/api/v1/tags/web_info/?tag_name=sunset: HTTP 200 (ok)",
      "downloaded alice_A1.jpg: HTTP 200", "wrote " + sheet, "All images scraped and saved to images folder"};
  for (const auto& line : lines) {
    EXPECT_NE(log->find(line), std::string::npos) << line << "\n" << *log;
  }
  EXPECT_EQ(log->find("fakecsrf123"), std::string::npos) << "a cookie reached the log";
  EXPECT_EQ(log->find("csrftoken"), std::string::npos);
  EXPECT_EQ(log->substr(0, 2), "20");  // each line starts with its time
}

// Portable mode: the program copied into a folder of its own beside tagharvest.portable, as the
// zip unpacks it, with the user's state elsewhere.
TEST_F(cli_program_fixture, with_the_marker_beside_it_keeps_its_log_there_and_names_a_folder_it_cannot_write) {
  if (geteuid() == 0 && !fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "setpriv is missing: cannot drop root";
  const fs::path program = fs::canonical(folder.path()) / "Tagharvest";
  const fs::path state = folder.path() / "state";
  fs::create_directories(program);
  fs::copy_file(cli_program, program / "tagharvest-cli");
  std::ofstream(program / "tagharvest.portable") << "";
  setenv("XDG_STATE_HOME", state.c_str(), 1);
  auto portable_command = [&](const std::string& limit) {
    auto argv = command("sunset", limit);
    argv[0] = (program / "tagharvest-cli").string();
    return argv;
  };
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}), api_item(service, {.code = "A2"})}, ""));
  child_process portable(portable_command("1"));
  EXPECT_EQ(portable.wait(), 0) << portable.err();
  const auto log = file_bytes(program / "tagharvest.log");
  ASSERT_TRUE(log);
  EXPECT_NE(log->find("found #sunset"), std::string::npos) << *log;
  EXPECT_FALSE(fs::exists(state)) << "the log went to the user's state folder";

  // Where it may not write: the folder named, the status of a file failure, nothing fetched and
  // no log anywhere else.
  fs::permissions(folder.path(), fs::perms::all);
  fs::permissions(".", fs::perms::all);
  fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const int media_before = service.count_starting_with("/media/");
  child_process refused(as_unprivileged(portable_command("2")));
  const int status = refused.wait();
  fs::permissions(program, fs::perms::all);
  unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(status, 7) << refused.err();  // files
  EXPECT_NE(refused.err().find("tagharvest-cli: Tagharvest is in portable mode"), std::string::npos) << refused.err();
  EXPECT_NE(refused.err().find("cannot write to " + program.string() + ": it is read-only, or you may not write there."),
            std::string::npos)
      << refused.err();
  EXPECT_NE(refused.err().find("delete tagharvest.portable from " + program.string()), std::string::npos) << refused.err();
  EXPECT_EQ(service.count_starting_with("/media/"), media_before);
  EXPECT_FALSE(fs::exists(state));
}

// Whether `text` holds a letter of the Arabic script, in which Persian is written.
bool has_persian_letters(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xD8 && lead <= 0xDB) return true;
  }
  return false;
}

TEST_F(cli_program_fixture, speaks_the_systems_language_and_english_where_we_have_none) {
  const std::string english_error = "error: Type a hashtag to search for; it is empty.";
  const std::string english_success = "All images scraped and saved to images folder";
  const struct {
    const char* lang;
    bool english;
    bool persian;
  } cases[] = {
      {"LANG=C", true, false},
      {"LANG=fr_FR.UTF-8", true, false},  // a language we do not have
      {"LANG=de_DE.UTF-8", false, false},
      {"LANG=fa_IR.UTF-8", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    child_process wrong({"/usr/bin/env", "LC_ALL=", "LC_MESSAGES=", "LANGUAGE=", c.lang, cli_program, "", "3"});
    EXPECT_NE(wrong.wait(), 0);
    EXPECT_EQ(wrong.err().find(english_error) != std::string::npos, c.english) << wrong.err();
    EXPECT_EQ(has_persian_letters(wrong.err()), c.persian) << wrong.err();

    service.set_look_up(look_up_answer({api_item(service, {.code = "A1"})}, ""));
    std::vector<std::string> run = {"/usr/bin/env", "LC_ALL=", "LC_MESSAGES=", "LANGUAGE=", c.lang};
    for (const auto& arg : command("sunset", "2")) run.push_back(arg);
    child_process collected(run);
    EXPECT_EQ(collected.wait(), 0) << collected.err();
    EXPECT_EQ(collected.out().find(english_success) != std::string::npos, c.english) << collected.out();
    EXPECT_EQ(has_persian_letters(collected.out()), c.persian) << collected.out();
  }
}

TEST(cli_program, answers_its_version) {
  temp_folder folder;
  working_directory cwd(folder.path());
  child_process cli({cli_program, "--version"});
  EXPECT_EQ(cli.wait(), 0);
  EXPECT_EQ(cli.out(), "tagharvest-cli " TAGHARVEST_VERSION "\n");
}

}  // namespace
