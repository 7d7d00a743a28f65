// Durable file operations: a file's time as the post's, and links told from other files.
#include "collect/files/durable_files.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_files.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

// Two instants half a year apart go through the same check, so a conversion that goes through
// local time would be off by the summer-time hour for at least one of them in a zone that observes
// it.
TEST(set_modification_time, is_the_post_time_in_utc_on_both_sides_of_daylight_saving) {
  temp_folder folder;
  const fs::path file = folder.path() / "a.jpg";
  for (const std::int64_t seconds : {std::int64_t{1705320000}, std::int64_t{1721044800}}) {  // January, July 2024
    SCOPED_TRACE(seconds);
    // The temporary stream closes at the end of this statement, so no late flush can move the time
    // that is set next.
    std::ofstream(file) << "x";
    // A result that tests as false means the time was set.
    ASSERT_FALSE(set_modification_time(file, seconds));
#ifdef _WIN32
    // Read back as the system keeps it, without the C runtime's local-time conversion.
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    FILETIME written;
    GetFileTime(handle, nullptr, nullptr, &written);
    CloseHandle(handle);
    ULARGE_INTEGER steps;
    steps.LowPart = written.dwLowDateTime;
    steps.HighPart = written.dwHighDateTime;
    // Windows counts steps of 100 nanoseconds from 1601, so ten million steps make a second and
    // 11644473600 seconds lie between 1601 and 1970.
    EXPECT_EQ(static_cast<std::int64_t>(steps.QuadPart / 10000000) - 11644473600, seconds);
#else
    // The file clock's epoch is left to the library, so the time is turned into system time before
    // it is compared with Unix seconds.
    const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(file));
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(written.time_since_epoch()).count(), seconds);
#endif
  }
}

#ifndef _WIN32
TEST(is_link, tells_a_link_from_a_file_a_folder_and_nothing) {
  temp_folder folder;
  const fs::path file = folder.path() / "file";
  std::ofstream(file) << "x";
  fs::create_directory(folder.path() / "folder");
  fs::create_symlink(file, folder.path() / "link");
  // The target is never created, so a check that followed the link would find nothing and answer
  // false.
  fs::create_symlink(folder.path() / "gone", folder.path() / "dangling");
  EXPECT_FALSE(is_link(file));
  EXPECT_FALSE(is_link(folder.path() / "folder"));
  EXPECT_FALSE(is_link(folder.path() / "missing"));
  EXPECT_TRUE(is_link(folder.path() / "link"));
  EXPECT_TRUE(is_link(folder.path() / "dangling"));
}
#endif

TEST(folder_files, finds_each_plain_file_with_its_size_and_no_link_folder_or_missing_name) {
  temp_folder root;
  const fs::path folder = root.path() / "#sunset";
  fs::create_directory(folder);
  std::ofstream(folder / "ten.jpg", std::ios::binary) << "0123456789";
  // Opening the stream is enough to create the file, which must be reported as present with size
  // 0, not as having no size.
  std::ofstream(folder / "empty.jpg", std::ios::binary);
  fs::create_directory(folder / "folder.jpg");
  struct {
    std::string name;
    bool present;
    std::optional<std::uint64_t> size;
  } cases[] = {
      {"ten.jpg", true, 10},
      {"empty.jpg", true, 0},
      {"folder.jpg", false, std::nullopt},
      {"missing.jpg", false, std::nullopt},
#ifndef _WIN32
      {"link.jpg", false, std::nullopt},
      {"dangling.jpg", false, std::nullopt},
#endif
  };
#ifndef _WIN32
  // The links are made before the folder_files object, so the result does not depend on whether it
  // reads the folder at construction or at each look_at.
  fs::create_symlink(folder / "ten.jpg", folder / "link.jpg");
  fs::create_symlink(folder / "gone.jpg", folder / "dangling.jpg");
#endif
  const folder_files files(folder);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const plain_file_status status = files.look_at(c.name);
    EXPECT_EQ(status.present, c.present);
    EXPECT_EQ(status.size, c.size);
  }
  // A folder that is not there holds nothing.
  EXPECT_FALSE(folder_files(root.path() / "gone").look_at("ten.jpg").present);
}

}  // namespace
