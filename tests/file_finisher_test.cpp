// The finishing thread: complete downloads get their post's time, reach the disk and take their
// final names; a file that cannot leaves no partial file and is said once.
#include "collect/files/file_finisher.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "support/run_error_of.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

TEST(file_finisher, gives_each_file_its_time_and_final_name_and_reports_it_by_key) {
  temp_folder folder;
  file_finisher finisher;
  for (std::uint64_t key = 1; key <= 3; ++key) {
    const fs::path part = folder.path() / (std::to_string(key) + ".jpg.part");
    std::ofstream(part) << "file " << key;
    finisher.add(part, folder.path() / (std::to_string(key) + ".jpg"), 1700000000 + static_cast<std::int64_t>(key), key);
  }
  EXPECT_EQ(finisher.finish_all(), (std::vector<std::uint64_t>{1, 2, 3}));
  for (int key = 1; key <= 3; ++key) {
    const fs::path file = folder.path() / (std::to_string(key) + ".jpg");
    EXPECT_EQ(file_bytes(file), "file " + std::to_string(key));
    EXPECT_EQ(std::chrono::file_clock::to_sys(fs::last_write_time(file)), std::chrono::sys_seconds(std::chrono::seconds(1700000000 + key)));
  }
  EXPECT_TRUE(partial_files(folder.path()).empty());
}

TEST(file_finisher, a_file_that_cannot_take_its_name_is_said_once_and_its_partial_file_goes) {
  temp_folder folder;
  file_finisher finisher;
  const fs::path part = folder.path() / "a.jpg.part";
  std::ofstream(part) << "picture";
  fs::create_directories(folder.path() / "a.jpg" / "in the way");  // a folder where the file goes
  finisher.add(part, folder.path() / "a.jpg", std::nullopt, 1);
  const auto error = run_error_of([&] { finisher.finish_all(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind(), error_kind::file_system);
  EXPECT_FALSE(fs::exists(part));
  EXPECT_TRUE(finisher.take_finished().empty());  // said once
}

}  // namespace
