// The Windows build of tagharvest-cli, run under wine against the fake service on loopback,
// with its files and sheets read back here on the Linux side (openpyxl cannot run under wine).
// Built when TAGHARVEST_WINDOWS_BUILD names a Windows build folder (scripts/test does).
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/child_process.hpp"
#include "support/fake_service.hpp"
#include "support/loopback_proxy.hpp"
#include "support/sheet_reader.hpp"
#include "support/temp_files.hpp"
#include "support/test_certificates.hpp"

namespace {

using namespace tagharvest::testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The build passes the Windows folder and the wine launcher in as macros. The order of these
// constants matters: they are initialized from top to bottom, and both program paths are derived
// from windows_build.
const fs::path windows_build = TAGHARVEST_WINDOWS_BUILD;
const fs::path cli_exe = windows_build / "src/cli/tagharvest-cli.exe";
const fs::path hold_file_exe = windows_build / "tests/hold_file.exe";
const fs::path wine_run = TAGHARVEST_WINE_RUN;

// A Windows program started under wine in the working directory.
class wine_process : public child_process {
 public:
  explicit wine_process(std::vector<std::string> args) : child_process(with_wine(std::move(args))) {}
  // SIGKILL cannot be caught, so the started process gets no chance to tidy up. The wait then
  // makes sure that it has ended before a caller looks at what it left behind.
  void kill_now() {
    signal(SIGKILL);
    wait();
  }

 private:
  // Static because it runs while the argument for the base class is being built, before there is
  // an object to call a member on. The launcher must come first, as the program to start: {"reg",
  // "add"} becomes {wine_run, "reg", "add"}.
  static std::vector<std::string> with_wine(std::vector<std::string> args) {
    args.insert(args.begin(), wine_run.string());
    return args;
  }
};

// Gives each test a working folder and a fake service of its own, so relative paths such as
// images/#sunset mean the same place to the test and to the program it starts. The order of the
// members matters: cwd is built from folder's path, and the reverse order of destruction ends cwd
// before the folder goes. A test sets the look-up answer first, then calls run(), or starts a
// wine_process itself when it needs other arguments or must act while the program is running, and
// at last compares exit status, output and files.
class windows_cli : public ::testing::Test {
 protected:
  temp_folder folder;
  working_directory cwd{folder.path()};
  fake_service service;

  struct result {
    int status;
    std::string out;
    std::string err;
  };

  // Waits before it reads out and err, so the result holds the output of a program that has ended.
  // The pause of 0 is passed in each run of the command line that collects.
  result run(const std::string& hashtag, const std::string& limit) {
    wine_process cli({cli_exe.string(), "--service-url", service.url(), "--pause", "0", hashtag, limit});
    const int status = cli.wait();
    return {status, cli.out(), cli.err()};
  }

  // Sorted because a directory iterator promises no order. Callers compare the whole list, so a
  // leftover temporary file fails a test just as a missing file does. The order is by bytes:
  // ".tagharvest.lock" comes before the letters, and "bob_C1_2.jpg" before "bob_C1_2.mp4". A
  // folder that does not exist throws.
  std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Every row's file exists with the bytes that the fake served for its address.
  void expect_row_files_match(const sheet_contents& sheet, const fs::path& hashtag_folder) {
    // Row 0 is the header, so a sheet without data rows passes with nothing compared; callers
    // check the number of rows first. Column 0 holds the file's name and column 3 its address.
    // Cutting the service's URL off the address leaves the path, such as /media/A1.jpg, from which
    // the fake works out the bytes it served.
    for (std::size_t i = 1; i < sheet.rows.size(); ++i) {
      SCOPED_TRACE(*sheet.rows[i][0]);
      EXPECT_EQ(file_bytes(hashtag_folder / *sheet.rows[i][0]),
                fake_service::media_bytes(sheet.rows[i][3]->substr(service.url().size())));
    }
  }
};

TEST_F(windows_cli, whole_run_into_a_japanese_hashtag_folder) {
  // One plain post and one album of two children, so a single run covers both ways of naming
  // files: alice_A1.jpg, and bob_C1_1.jpg with a number for each child.
  service.set_look_up(look_up_answer(
      {api_item(service, {.code = "A1", .user = "alice", .caption = "夕日 #日本 #sunset"}),
       api_item(service, {.code = "C1", .user = "bob", .media_type = 8, .children = {1, 2}})},
      ""));
  const auto ran = run("日本", "2");
  ASSERT_EQ(ran.status, 0) << ran.err;
  // The last line names the report page by its full path, as Windows writes it.
  EXPECT_TRUE(ran.out.starts_with("All images scraped and saved to images folder\r\nThe report page: Z:\\")) << ran.out;
  EXPECT_TRUE(ran.out.ends_with("\\images\\#日本\\tagharvest-report.html\r\n")) << ran.out;
  EXPECT_NE(ran.err.find("found #日本"), std::string::npos) << ran.err;

  const fs::path hashtag_folder = fs::path(u8"images/#日本");
  EXPECT_EQ(names_in(hashtag_folder),
            (std::vector<std::string>{".tagharvest.lock", "alice_A1.jpg", "bob_C1_1.jpg", "bob_C1_2.jpg", "bob_C1_2.mp4",
                                      "instagram_data.xlsx", "tagharvest-record.sqlite",
                                      "tagharvest-report.html", "tagharvest-sha256.txt"}));
  const auto sheet = read_sheet(hashtag_folder / "instagram_data.xlsx");
  // The header and three rows: one for A1 and one for each child of C1. The limit of 2 therefore
  // counts posts, not rows.
  ASSERT_EQ(sheet.rows.size(), 4u);
  EXPECT_EQ(sheet.rows[1][0], "alice_A1.jpg");
  EXPECT_EQ(sheet.rows[1][1], "alice");
  EXPECT_EQ(sheet.rows[1][5], "夕日 #日本 #sunset");
  EXPECT_EQ(sheet.rows[2][0], "bob_C1_1.jpg");
  EXPECT_EQ(sheet.rows[3][0], "bob_C1_2.jpg");
  expect_row_files_match(sheet, hashtag_folder);
  // The video has no row of its own in the sheet, so expect_row_files_match does not reach it and
  // its bytes are compared here.
  EXPECT_EQ(file_bytes(hashtag_folder / "bob_C1_2.mp4"), fake_service::media_bytes("/media/C1_child2.mp4"));
}

// The record is SQLite's file in a folder whose path holds characters beyond ASCII, where a
// narrow-character path would be mangled on Windows.
TEST_F(windows_cli, only_new_runs_keep_their_record_in_a_folder_named_beyond_ascii) {
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}), api_item(service, {.code = "A2"})}, ""));
  const fs::path work = fs::path(u8"Données 日本");
  fs::create_directories(work);
  // A second change of folder inside the fixture's own. It is a local object, so it is undone at
  // the end of the test, before the fixture's cwd and folder are.
  working_directory inside(work);
  // The same command runs twice with a limit of 1. The first run takes A1; the second must find A1
  // in the record, pass over it and take A2. Had the record not been found again under this path,
  // the second run would stop at A1 and alice_A2.jpg would be missing.
  for (const char* expected : {"alice_A1.jpg", "alice_A2.jpg"}) {
    SCOPED_TRACE(expected);
    wine_process cli({cli_exe.string(), "--service-url", service.url(), "--pause", "0", "--only-new", "--also",
                      "csv,json", "日本", "1"});
    ASSERT_EQ(cli.wait(), 0) << cli.err();
    EXPECT_TRUE(fs::exists(fs::path(u8"images/#日本") / expected));
  }
  const fs::path hashtag_folder = fs::path(u8"images/#日本");
  EXPECT_TRUE(fs::exists(hashtag_folder / "tagharvest-record.sqlite"));
  // One request over both runs: the second did not fetch A1 again.
  EXPECT_EQ(service.count("/media/A1.jpg"), 1);
  std::ifstream in(hashtag_folder / "instagram_data.json");
  std::stringstream json_text;
  json_text << in.rdbuf();
  const auto rows = json::parse(json_text.str());
  // The second run downloaded one post, yet both are listed, in the order in which they were
  // collected. A run for new posts adds to the earlier rows instead of replacing them.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["image_name"], "alice_A1.jpg");
  EXPECT_EQ(rows[1]["image_name"], "alice_A2.jpg");
  const auto csv = file_bytes(hashtag_folder / "instagram_data.csv");
  ASSERT_TRUE(csv);
  // The text opens with the UTF-8 byte order mark, EF BB BF, directly before the first quoted
  // heading.
  EXPECT_TRUE(csv->starts_with("\xEF\xBB\xBF\"Image Name\",\"Username\",")) << *csv;
  EXPECT_NE(csv->find("alice_A2.jpg"), std::string::npos);
}

TEST_F(windows_cli, the_manifest_and_verify_work_in_a_folder_named_beyond_ascii) {
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}), api_item(service, {.code = "A2", .media_type = 2})}, ""));
  const fs::path work = fs::path(u8"Données 日本");
  fs::create_directories(work);
  working_directory inside(work);
  wine_process collect({cli_exe.string(), "--service-url", service.url(), "--pause", "0", "日本", "2"});
  ASSERT_EQ(collect.wait(), 0) << collect.err();
  EXPECT_NE(collect.out().find("\\images\\#日本\\tagharvest-report.html"), std::string::npos) << collect.out();
  const fs::path hashtag_folder = fs::path(u8"images/#日本");
  EXPECT_TRUE(fs::exists(hashtag_folder / "tagharvest-report.html"));
  // The digests that the Windows program took as the bytes arrived are the files' own.
  const std::string check = "cd '" + fs::absolute(hashtag_folder).string() + "' && sha256sum --quiet -c tagharvest-sha256.txt";
  // sha256sum looks up the listed names from the current folder, hence the cd, and the quotes keep
  // the space in the folder's name from splitting the path. The result is 0 only if the cd works
  // and each listed file has its listed digest.
  EXPECT_EQ(std::system(check.c_str()), 0);
  const auto manifest = file_bytes(hashtag_folder / "tagharvest-sha256.txt");
  ASSERT_TRUE(manifest);
  // Two spaces before the name are sha256sum's own layout. The bare \n directly after it also
  // shows that the Windows program wrote no \r there, which would otherwise count as part of the
  // name.
  EXPECT_NE(manifest->find("  alice_A2.mp4\n"), std::string::npos) << *manifest;

  wine_process untouched({cli_exe.string(), "--verify", "日本"});
  EXPECT_EQ(untouched.wait(), 0) << untouched.err();
  EXPECT_NE(untouched.out().find("#日本: 2 files as collected"), std::string::npos) << untouched.out();
  // Adds one byte to the end of the image. The stream is a temporary, closed at the end of this
  // statement, so the byte is on disk before the next program starts.
  std::ofstream(hashtag_folder / "alice_A1.jpg", std::ios::binary | std::ios::app) << "x";
  wine_process changed({cli_exe.string(), "--verify", "日本"});
  // Status 8 tells a changed file apart from the other failures checked here, 6 for the service
  // and 7 for files.
  EXPECT_EQ(changed.wait(), 8) << changed.err();
  EXPECT_NE(changed.out().find("changed: alice_A1.jpg"), std::string::npos) << changed.out();
}

TEST_F(windows_cli, a_later_run_replaces_the_sheet_and_leaves_no_temporary_file) {
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}), api_item(service, {.code = "A2"})}, ""));
  ASSERT_EQ(run("sunset", "2").status, 0);
  const auto again = run("sunset", "1");
  ASSERT_EQ(again.status, 0) << again.err;
  // The header and one row: the sheet describes the later run alone, while the list below still
  // holds alice_A2.jpg from the first. Replacing the sheet deletes no images.
  EXPECT_EQ(read_sheet("images/#sunset/instagram_data.xlsx").rows.size(), 2u);
  EXPECT_EQ(names_in("images/#sunset"),
            (std::vector<std::string>{".tagharvest.lock", "alice_A1.jpg", "alice_A2.jpg", "instagram_data.xlsx", "tagharvest-record.sqlite",
                                      "tagharvest-report.html", "tagharvest-sha256.txt"}));
}

// The sheet checks of the suite cannot run under wine; this one is read from here.
TEST_F(windows_cli, a_limit_of_zero_empties_an_earlier_sheet_and_keeps_its_files) {
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"})}, ""));
  ASSERT_EQ(run("sunset", "1").status, 0);
  ASSERT_EQ(read_sheet("images/#sunset/instagram_data.xlsx").rows.size(), 2u);
  const auto empty = run("sunset", "0");
  ASSERT_EQ(empty.status, 0) << empty.err;
  // Only the header is left. A limit of 0 is a run like the others that ends well and writes its
  // sheet, not a run that does nothing.
  EXPECT_EQ(read_sheet("images/#sunset/instagram_data.xlsx").rows.size(), 1u);
  EXPECT_TRUE(fs::exists("images/#sunset/alice_A1.jpg"));
}

TEST_F(windows_cli, a_sheet_held_open_by_another_program_is_refused_before_any_download) {
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}), api_item(service, {.code = "A2"})}, ""));
  ASSERT_EQ(run("sunset", "1").status, 0);
  // Taken after a first good run, so that the checks below can show that the refused run changed
  // neither the sheet's bytes nor the number of media requests. That count already includes the
  // download of A1.
  const auto before = file_bytes("images/#sunset/instagram_data.xlsx");
  const int media_before = service.count_starting_with("/media/");

  wine_process holder({hold_file_exe.string(), "images/#sunset/instagram_data.xlsx"});
  // Starting the run before the holder is ready could let it replace the sheet before anything
  // holds it. Removing the ready file further down comes before holder.wait(), and the run in
  // between happens while the sheet is held.
  ASSERT_TRUE(eventually([] { return fs::exists("hold_file.ready"); })) << holder.err();
  const auto refused = run("sunset", "2");
  fs::remove("hold_file.ready");
  EXPECT_EQ(holder.wait(), 0);

  EXPECT_EQ(refused.status, 7);  // files
  EXPECT_NE(refused.err.find("instagram_data.xlsx: instagram_data.xlsx is open in another program; close it and "
                             "start again."),
            std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("Could not replace Z:"), std::string::npos) << "not the full path: " << refused.err;
  EXPECT_EQ(service.count_starting_with("/media/"), media_before);  // nothing downloaded
  EXPECT_EQ(file_bytes("images/#sunset/instagram_data.xlsx"), before);
  EXPECT_EQ(read_sheet("images/#sunset/instagram_data.xlsx").rows.size(), 2u);
  // alice_A2.jpg is missing from the list although the refused run asked for two posts, and no
  // temporary sheet or partial download was left.
  EXPECT_EQ(names_in("images/#sunset"), (std::vector<std::string>{".tagharvest.lock", "alice_A1.jpg", "instagram_data.xlsx", "tagharvest-record.sqlite",
                                      "tagharvest-report.html", "tagharvest-sha256.txt"}));
}

TEST_F(windows_cli, a_killed_run_leaves_partial_files_that_the_next_run_removes) {
  // 4u << 20 is 4194304 bytes. The size becomes part of the media address, which is why the last
  // check of this test asks for /media/A1~4194304.jpg.
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1", .image_bytes = 4u << 20})}, ""));
  service.set_media_delay(1500ms);  // long enough to kill the run during its download
  {
    wine_process cli({cli_exe.string(), "--service-url", service.url(), "--pause", "0", "sunset", "1"});
    // Polls until the download has a partial file on disk. Killing the program earlier would leave
    // nothing for the next run to remove, and the delay keeps it from finishing first.
    ASSERT_TRUE(eventually([] { return !partial_files("images/#sunset").empty(); })) << cli.err();
    cli.kill_now();
  }
  EXPECT_EQ(partial_files("images/#sunset").size(), 1u);
  EXPECT_FALSE(fs::exists("images/#sunset/instagram_data.xlsx"));

  // Without this the second run would wait through the same delay.
  service.set_media_delay(0ms);
  const auto ran = run("sunset", "1");
  ASSERT_EQ(ran.status, 0) << ran.err;
  // The complete list shows that the partial file is gone, not merely that the image arrived.
  EXPECT_EQ(names_in("images/#sunset"), (std::vector<std::string>{".tagharvest.lock", "alice_A1.jpg", "instagram_data.xlsx", "tagharvest-record.sqlite",
                                      "tagharvest-report.html", "tagharvest-sha256.txt"}));
  EXPECT_EQ(file_bytes("images/#sunset/alice_A1.jpg"), fake_service::media_bytes("/media/A1~4194304.jpg"));
}

// Internet Options as Windows keeps them for the current user, set in the wine prefix for one
// test: the binary DefaultConnectionSettings that WinHTTP reads (a header, the flags, then the
// proxy list, the bypass list and the script's address, each after its length), and the plain
// values beside it. Removed again when the object goes.
class internet_options {
 public:
  // Builds the binary value field by field, turns it into hex digits for the reg command, then
  // adds the plain values. An empty argument means that the setting is not used: a proxy adds 2 to
  // the flags and a script adds 4, so a proxy alone gives 3 and a script alone gives 5. Settings
  // must be in place before the program under test starts, so tests create this object before they
  // call run().
  internet_options(const std::string& proxy, const std::string& bypass, const std::string& script) {
    const unsigned flags = 1u | (proxy.empty() ? 0u : 2u) | (script.empty() ? 0u : 4u);
    std::string bytes;
    // Writes the lowest byte first, as Windows stores a DWORD: 3 becomes 03 00 00 00.
    auto dword = [&](unsigned value) {
      for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    // The length goes before the text because nothing else separates one field from the next. An
    // empty text is still written, as four zero bytes; leaving it out would shift the fields after
    // it.
    auto text = [&](const std::string& value) {
      dword(static_cast<unsigned>(value.size()));
      bytes += value;
    };
    dword(0x46);
    dword(1);
    dword(flags);
    text(proxy);
    text(bypass);
    text(script);
    bytes += std::string(32, '\0');
    static constexpr char hex[] = "0123456789abcdef";
    std::string data;
    // reg takes REG_BINARY data as two hex digits for each byte, so 0x46 becomes "46". The loop
    // variable is unsigned because a byte of 0x80 or more could be negative as a plain char, and
    // the shift would then index outside the table.
    for (unsigned char c : bytes) data += {hex[c >> 4], hex[c & 15]};
    add("DefaultConnectionSettings", "REG_BINARY", data, connections);
    add("ProxyEnable", "REG_DWORD", proxy.empty() ? "0" : "1", settings);
    // Empty settings are not added, and so are not in added_ for the destructor to delete.
    // ProxyEnable is written in either case, as 0 or 1.
    if (!proxy.empty()) add("ProxyServer", "REG_SZ", proxy, settings);
    if (!bypass.empty()) add("ProxyOverride", "REG_SZ", bypass, settings);
    if (!script.empty()) add("AutoConfigURL", "REG_SZ", script, settings);
  }
  // Waits for each deletion, so the settings are gone before the next test begins. The results are
  // not checked.
  ~internet_options() {
    for (const auto& [key, name] : added_) wine_process({"reg", "delete", key, "/v", name, "/f"}).wait();
  }

 private:
  // Must stay above connections, which is built from it when the program starts.
  static inline const std::string settings = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
  static inline const std::string connections = settings + "\\Connections";
  // Writes one registry value and remembers it for the destructor. /f overwrites an existing value
  // without asking, as no one is there to answer. EXPECT does not leave the function, so a value
  // is remembered even when reg reports a failure.
  void add(const std::string& name, const std::string& type, const std::string& data, const std::string& key) {
    EXPECT_EQ(wine_process({"reg", "add", key, "/v", name, "/t", type, "/d", data, "/f"}).wait(), 0) << name;
    added_.emplace_back(key, name);
  }
  std::vector<std::pair<std::string, std::string>> added_;
};

TEST_F(windows_cli, the_proxy_of_internet_options_carries_every_request) {
  // The service has a name that only the proxy knows: a run that does not use the proxy fails.
  loopback_proxy proxy("tagharvest.test");
  // Set before the items are made, so that their media addresses carry the name that only the
  // proxy can resolve.
  service.set_host_name("tagharvest.test");
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}), api_item(service, {.code = "A2"})}, ""));
  // The bypass list is filled but does not match: <local> stands for names without a dot, and
  // tagharvest.test has one and does not end in .corp.example. The requests must still go through
  // the proxy.
  internet_options options(proxy.address(), "<local>;*.corp.example", "");
  const auto ran = run("sunset", "2");
  ASSERT_EQ(ran.status, 0) << ran.err;
  const auto forwarded = proxy.forwarded();
  EXPECT_EQ(std::count_if(forwarded.begin(), forwarded.end(),
                          [&](const std::string& url) { return url.starts_with(service.url() + "/media/"); }),
            2);
  // The service's front page went through the proxy too, so it is not just the media downloads
  // that follow the setting.
  EXPECT_NE(std::find(forwarded.begin(), forwarded.end(), service.url() + "/"), forwarded.end());
  EXPECT_EQ(names_in("images/#sunset"), (std::vector<std::string>{".tagharvest.lock", "alice_A1.jpg", "alice_A2.jpg", "instagram_data.xlsx", "tagharvest-record.sqlite",
                                      "tagharvest-report.html", "tagharvest-sha256.txt"}));
}

TEST_F(windows_cli, a_bypassed_host_is_not_sent_to_the_proxy) {
  loopback_proxy proxy("tagharvest.test");
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"})}, ""));
  // No host name is set in this test, so the service keeps its loopback address, which 127.0.0.*
  // matches. The proxy is configured and running, and an empty list of forwarded requests shows
  // that the bypass was obeyed.
  internet_options options(proxy.address(), "<local>;127.0.0.*", "");
  const auto ran = run("sunset", "1");
  ASSERT_EQ(ran.status, 0) << ran.err;
  EXPECT_TRUE(proxy.forwarded().empty());
}

TEST_F(windows_cli, a_proxy_script_chooses_the_proxy_for_each_host) {
  loopback_proxy proxy("tagharvest.test");
  // Sends the service's name to the proxy and any other host straight out. The proxy itself serves
  // the script, at the address given to internet_options below.
  proxy.set_script("function FindProxyForURL(url, host) {\n"
                   "  if (host == \"tagharvest.test\") return \"PROXY " + proxy.address() + "\";\n"
                   "  return \"DIRECT\";\n"
                   "}\n");
  service.set_host_name("tagharvest.test");
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"})}, ""));
  // With no fixed proxy the flags are 1 | 4 = 5 and ProxyEnable is 0, so the script is the one
  // setting that can lead the program to the proxy.
  internet_options options("", "", "http://" + proxy.address() + "/proxy.pac");
  const auto ran = run("sunset", "1");
  ASSERT_EQ(ran.status, 0) << ran.err;
  const auto forwarded = proxy.forwarded();
  EXPECT_NE(std::find(forwarded.begin(), forwarded.end(), service.url() + "/media/A1.jpg"), forwarded.end());
  EXPECT_TRUE(fs::exists("images/#sunset/alice_A1.jpg"));
}

TEST_F(windows_cli, a_proxy_that_refuses_its_sign_in_is_said_plainly) {
  loopback_proxy proxy("tagharvest.test");
  proxy.refuse_everyone();
  service.set_host_name("tagharvest.test");
  // No look-up answer is set, because the run is expected to end before it gets one.
  internet_options options(proxy.address(), "", "");
  const auto ran = run("sunset", "1");
  EXPECT_EQ(ran.status, 6);  // the service cannot be reached
  EXPECT_NE(ran.err.find("error: The proxy server of this network refused to let Tagharvest through"), std::string::npos)
      << ran.err;
  // Shows that the program did reach the proxy, so the error comes from the refusal and not from a
  // proxy that was never asked.
  EXPECT_FALSE(proxy.forwarded().empty());
}

TEST_F(windows_cli, a_run_leaves_its_lines_in_the_log_under_local_app_data) {
  const char* prefix = std::getenv("WINEPREFIX");
  if (!prefix) GTEST_SKIP() << "WINEPREFIX names the log's place; scripts/test sets it";
  const char* user = getpwuid(getuid())->pw_name;  // wine's user folder is named after the account
  const fs::path log = fs::path(prefix) / "drive_c/users" / user / "AppData/Local/Tagharvest/tagharvest.log";
  // The log lies in the wine prefix, not in the test's folder, and may hold lines of earlier runs.
  // Its content is kept here so that only what this run appended is searched; a log that does not
  // exist yet counts as empty.
  const std::string before = file_bytes(log).value_or("");
  service.set_look_up(look_up_answer({api_item(service, {.code = "L1"})}, ""));
  const auto ran = run("logged", "1");
  ASSERT_EQ(ran.status, 0) << ran.err;
  const std::string after = file_bytes(log).value_or("");
  // Must stop the test on failure: substr below throws if the log has become shorter than it was.
  ASSERT_GT(after.size(), before.size()) << log;
  const std::string lines = after.substr(before.size());
  for (const char* line : {"found #logged", "downloaded alice_L1.jpg: HTTP 200", "wrote Z:", "All images scraped"}) {
    EXPECT_NE(lines.find(line), std::string::npos) << line << "\n" << lines;
  }
  EXPECT_EQ(lines.find("fakecsrf123"), std::string::npos);
}

// Portable mode: the program copied into a folder of its own beside tagharvest.portable, as the
// zip unpacks it, keeps its log there and writes nothing under %LOCALAPPDATA%.
TEST_F(windows_cli, with_the_marker_beside_it_keeps_its_log_there_and_nothing_under_local_app_data) {
  const char* prefix = std::getenv("WINEPREFIX");
  if (!prefix) GTEST_SKIP() << "WINEPREFIX names the user's log; scripts/test sets it";
  const char* user = getpwuid(getuid())->pw_name;
  const fs::path profile_log = fs::path(prefix) / "drive_c/users" / user / "AppData/Local/Tagharvest/tagharvest.log";
  // Kept as an optional, without a default, so that a log which did not exist before must still
  // not exist afterwards; an empty file created by the run would count as a difference.
  const auto profile_before = file_bytes(profile_log);
  const fs::path program = folder.path() / "Tagharvest" / "bin";
  fs::create_directories(program);
  // The program is copied because the marker counts beside the program itself. The run starts in
  // folder.path(), two levels above bin, so a log found in bin shows that the place follows the
  // program and not the working folder.
  fs::copy_file(cli_exe, program / "tagharvest-cli.exe");
  std::ofstream(program / "tagharvest.portable") << "";
  service.set_look_up(look_up_answer({api_item(service, {.code = "P1"})}, ""));
  // run() would start the program from the build folder, which is not the copy with the marker
  // beside it.
  wine_process cli({(program / "tagharvest-cli.exe").string(), "--service-url", service.url(), "--pause", "0",
                    "portable", "1"});
  ASSERT_EQ(cli.wait(), 0) << cli.err();
  const auto log = file_bytes(program / "tagharvest.log");
  ASSERT_TRUE(log);
  EXPECT_NE(log->find("found #portable"), std::string::npos) << *log;
  EXPECT_TRUE(fs::is_directory(program / "settings"));
  EXPECT_EQ(file_bytes(profile_log), profile_before) << "the run wrote into %LOCALAPPDATA%";
}

// Searches the program's bytes without starting it. The manifest is embedded as plain text, so its
// settings can be found as they are written, and each missing one is reported by name.
TEST(windows_program, carries_its_manifest_long_paths_and_no_elevation) {
  const auto program = file_bytes(cli_exe);
  ASSERT_TRUE(program);
  for (const char* setting : {"<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true",
                              "requestedExecutionLevel level=\"asInvoker\"", "PerMonitorV2",
                              "Microsoft.Windows.Common-Controls"}) {
    EXPECT_NE(program->find(setting), std::string::npos) << setting;
  }
}

// HTTPS through the Windows build's own TLS (Schannel), against the fake serving a certificate of
// the test's own authority that Windows does not know, whose revocation servers do not answer.
// On Windows the run must fail with the TLS sentence. wine's Schannel checks no certificate at
// all: there the run goes through, which shows the HTTPS path of the Windows build working, and
// what Windows would check is reported as skipped.
TEST(windows_cli_tls, https_through_schannel_and_an_untrusted_certificate) {
  if (!fake_service::can_serve_tls()) GTEST_SKIP() << "this build's cpp-httplib has no TLS";
  temp_folder folder;
  working_directory cwd{folder.path()};
  fs::create_directories(folder.path() / "certificates");
  const auto certificates = make_test_certificates(folder.path() / "certificates");
  fake_service service(certificates.server);
  // Makes sure that the address really is HTTPS; over plain HTTP the run would succeed and say
  // nothing about TLS.
  ASSERT_EQ(service.url().rfind("https://", 0), 0u);
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"})}, ""));
  wine_process cli({cli_exe.string(), "--service-url", service.url(), "--pause", "0", "sunset", "1"});
  const int status = cli.wait();
  // GTEST_SKIP returns from the test, so the checks after this block run only when the program
  // failed. The image is compared first, and a mismatch there still counts as a failure despite
  // the skip.
  if (status == 0) {
    EXPECT_EQ(file_bytes("images/#sunset/alice_A1.jpg"), fake_service::media_bytes("/media/A1.jpg"));
    GTEST_SKIP() << "wine's Schannel accepted a certificate that no trusted authority signed: whether "
                    "Windows refuses it, and goes on when its revocation servers do not answer, only "
                    "Windows can show";
  }
  EXPECT_EQ(status, 6) << cli.err();
  // The search ends at the opening bracket because the detail inside it is not fixed by this test.
  EXPECT_NE(cli.err().find("error: The secure connection to the service failed ("), std::string::npos) << cli.err();
}

}  // namespace
