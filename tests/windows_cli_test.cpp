// The Windows build of tagharvest-cli, run under wine against the fake service on loopback,
// with its files and sheets read back here on the Linux side (openpyxl cannot run under wine).
// Built when TAGHARVEST_WINDOWS_BUILD names a Windows build folder (scripts/test does).
#include <signal.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/child_process.hpp"
#include "support/fake_service.hpp"
#include "support/sheet_reader.hpp"

namespace {

using namespace tagharvest::testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

const fs::path windows_build = TAGHARVEST_WINDOWS_BUILD;
const fs::path cli_exe = windows_build / "src/cli/tagharvest-cli.exe";
const fs::path hold_file_exe = windows_build / "tests/hold_file.exe";
const fs::path wine_run = TAGHARVEST_WINE_RUN;

// A Windows program started under wine in the working directory.
class wine_process : public child_process {
 public:
  explicit wine_process(std::vector<std::string> args) : child_process(with_wine(std::move(args))) {}
  void kill_now() {
    signal(SIGKILL);
    wait();
  }

 private:
  static std::vector<std::string> with_wine(std::vector<std::string> args) {
    args.insert(args.begin(), wine_run.string());
    return args;
  }
};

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

  result run(const std::string& hashtag, const std::string& limit) {
    wine_process cli({cli_exe.string(), "--service-url", service.url(), "--pause", "0", hashtag, limit});
    const int status = cli.wait();
    return {status, cli.out(), cli.err()};
  }

  std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Every row's file exists with the bytes that the fake served for its address.
  void expect_row_files_match(const sheet_contents& sheet, const fs::path& hashtag_folder) {
    for (std::size_t i = 1; i < sheet.rows.size(); ++i) {
      SCOPED_TRACE(*sheet.rows[i][0]);
      EXPECT_EQ(file_bytes(hashtag_folder / *sheet.rows[i][0]),
                fake_service::media_bytes(sheet.rows[i][3]->substr(service.url().size())));
    }
  }
};

TEST_F(windows_cli, whole_run_into_a_japanese_hashtag_folder) {
  service.set_look_up(look_up_answer(
      {api_item(service, {.code = "A1", .user = "alice", .caption = "夕日 #日本 #sunset"}),
       api_item(service, {.code = "C1", .user = "bob", .media_type = 8, .children = {1, 2}})},
      ""));
  const auto ran = run("日本", "2");
  ASSERT_EQ(ran.status, 0) << ran.err;
  EXPECT_EQ(ran.out, "All images scraped and saved to images folder\r\n");
  EXPECT_NE(ran.err.find("found #日本"), std::string::npos) << ran.err;

  const fs::path hashtag_folder = fs::path(u8"images/#日本");
  EXPECT_EQ(names_in(hashtag_folder),
            (std::vector<std::string>{"alice_A1.jpg", "bob_C1_1.jpg", "bob_C1_2.jpg", "bob_C1_2.mp4",
                                      "instagram_data.xlsx"}));
  const auto sheet = read_sheet(hashtag_folder / "instagram_data.xlsx");
  ASSERT_EQ(sheet.rows.size(), 4u);
  EXPECT_EQ(sheet.rows[1][0], "alice_A1.jpg");
  EXPECT_EQ(sheet.rows[1][1], "alice");
  EXPECT_EQ(sheet.rows[1][5], "夕日 #日本 #sunset");
  EXPECT_EQ(sheet.rows[2][0], "bob_C1_1.jpg");
  EXPECT_EQ(sheet.rows[3][0], "bob_C1_2.jpg");
  expect_row_files_match(sheet, hashtag_folder);
  EXPECT_EQ(file_bytes(hashtag_folder / "bob_C1_2.mp4"), fake_service::media_bytes("/media/C1_child2.mp4"));
}

TEST_F(windows_cli, a_later_run_replaces_the_sheet_and_leaves_no_temporary_file) {
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}), api_item(service, {.code = "A2"})}, ""));
  ASSERT_EQ(run("sunset", "2").status, 0);
  const auto again = run("sunset", "1");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(read_sheet("images/#sunset/instagram_data.xlsx").rows.size(), 2u);
  EXPECT_EQ(names_in("images/#sunset"),
            (std::vector<std::string>{"alice_A1.jpg", "alice_A2.jpg", "instagram_data.xlsx"}));
}

TEST_F(windows_cli, a_sheet_held_open_by_another_program_is_refused_before_any_download) {
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"}), api_item(service, {.code = "A2"})}, ""));
  ASSERT_EQ(run("sunset", "1").status, 0);
  const auto before = file_bytes("images/#sunset/instagram_data.xlsx");
  const int media_before = service.count_starting_with("/media/");

  wine_process holder({hold_file_exe.string(), "images/#sunset/instagram_data.xlsx"});
  ASSERT_TRUE(eventually([] { return fs::exists("hold_file.ready"); })) << holder.err();
  const auto refused = run("sunset", "2");
  fs::remove("hold_file.ready");
  EXPECT_EQ(holder.wait(), 0);

  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("instagram_data.xlsx: instagram_data.xlsx is open in another program; close it and "
                             "start again."),
            std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("Could not replace Z:"), std::string::npos) << "not the full path: " << refused.err;
  EXPECT_EQ(service.count_starting_with("/media/"), media_before);  // nothing downloaded
  EXPECT_EQ(file_bytes("images/#sunset/instagram_data.xlsx"), before);
  EXPECT_EQ(read_sheet("images/#sunset/instagram_data.xlsx").rows.size(), 2u);
  EXPECT_EQ(names_in("images/#sunset"), (std::vector<std::string>{"alice_A1.jpg", "instagram_data.xlsx"}));
}

TEST_F(windows_cli, a_killed_run_leaves_partial_files_that_the_next_run_removes) {
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1", .image_bytes = 4u << 20})}, ""));
  service.set_media_delay(1500ms);  // long enough to kill the run during its download
  {
    wine_process cli({cli_exe.string(), "--service-url", service.url(), "--pause", "0", "sunset", "1"});
    ASSERT_TRUE(eventually([] { return fs::exists("images/#sunset/alice_A1.jpg.part"); })) << cli.err();
    cli.kill_now();
  }
  EXPECT_TRUE(fs::exists("images/#sunset/alice_A1.jpg.part"));
  EXPECT_FALSE(fs::exists("images/#sunset/instagram_data.xlsx"));

  service.set_media_delay(0ms);
  const auto ran = run("sunset", "1");
  ASSERT_EQ(ran.status, 0) << ran.err;
  EXPECT_EQ(names_in("images/#sunset"), (std::vector<std::string>{"alice_A1.jpg", "instagram_data.xlsx"}));
  EXPECT_EQ(file_bytes("images/#sunset/alice_A1.jpg"), fake_service::media_bytes("/media/A1~4194304.jpg"));
}

TEST(windows_program, carries_its_manifest_long_paths_and_no_elevation) {
  const auto program = file_bytes(cli_exe);
  ASSERT_TRUE(program);
  for (const char* setting : {"<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true",
                              "requestedExecutionLevel level=\"asInvoker\"", "PerMonitorV2",
                              "Microsoft.Windows.Common-Controls"}) {
    EXPECT_NE(program->find(setting), std::string::npos) << setting;
  }
}

}  // namespace
