// The log file: lines with their times, appended across runs, and kept small.
#include "collect/run/run_log.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

TEST(run_log, appends_across_runs_and_keeps_one_older_file_past_its_size) {
  temp_folder folder;
  const fs::path path = folder.path() / "state" / "tagharvest.log";  // the folder is made
  {
    run_log log(path, 100);
    ASSERT_TRUE(log.writable());
    log.write("first run");
  }
  {
    run_log log(path, 100);
    log.write(std::string(120, 'x'));  // now past 100 bytes
  }
  const auto both = file_bytes(path);
  ASSERT_TRUE(both);
  EXPECT_NE(both->find("Z first run\n"), std::string::npos) << *both;
  EXPECT_NE(both->find(std::string(120, 'x')), std::string::npos);

  run_log third(path, 100);  // opened past its size: the old lines move aside
  third.write("third run");
  EXPECT_EQ(file_bytes(fs::path(path.string() + ".1")), both);
  const auto fresh = file_bytes(path);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->find("first run"), std::string::npos);
  EXPECT_NE(fresh->find("third run"), std::string::npos);
}

TEST(run_log, a_log_left_open_still_keeps_to_its_size) {
  temp_folder folder;
  const fs::path path = folder.path() / "tagharvest.log";
  run_log log(path, 200);
  for (int line = 0; line < 100; ++line) log.write("line " + std::to_string(line) + " of a long session");
  // Two files at most, each about the bound: the last line in the current file.
  EXPECT_LE(fs::file_size(path), 200u + 60u);
  EXPECT_LE(fs::file_size(fs::path(path.string() + ".1")), 200u + 60u);
  EXPECT_NE(file_bytes(path)->find("line 99 of a long session"), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator{}), 2);
}

#ifndef _WIN32
TEST(run_log, its_folder_and_file_are_the_users_alone) {
  temp_folder folder;
  const fs::path path = folder.path() / "state" / "tagharvest" / "tagharvest.log";
  run_log log(path);
  log.write("private");
  EXPECT_EQ(fs::status(path.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}
#endif

TEST(run_log, a_log_that_cannot_be_written_drops_its_lines) {
  temp_folder folder;
  const fs::path blocking = folder.path() / "file";
  std::ofstream(blocking) << "x";
  run_log log(blocking / "tagharvest.log");  // a file where its folder should be
  EXPECT_FALSE(log.writable());
  EXPECT_NO_THROW(log.write("dropped"));
  // Nothing was made, and the file in the way is as it was.
  EXPECT_EQ(file_bytes(blocking), "x");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator{}), 1);
}

}  // namespace
