// The file-system steps of a run: their messages, their patience with files held for a moment,
// and the checks made before anything is downloaded.
#include "collect/files/output_folders.hpp"

#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "collect/files/durable_files.hpp"
#include "collect/files/user_folders.hpp"
#include "collect/base/run_error.hpp"
#include "collect/base/utf8_path.hpp"
#include "support/run_error_of.hpp"
#include "support/temp_files.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Checks the file-system steps around a run: the wording of a failed file operation, the test that
// a run's folder and sheet can be written, and a rename that waits for a file held by another
// program. The first test feeds in error codes and needs no such file, whereas the others work on
// real files in a temporary folder. The tests with a held file run on Windows alone and skip
// themselves elsewhere. In them the order matters: the file must be created, then held, before the
// call under test is made.
TEST(file_failure_message, names_the_full_path_and_the_cause_with_what_to_do) {
  temp_folder folder;
  const fs::path file = folder.path() / "images/#sunset/alice_A1.jpg.part";
  // The message is expected to show the path in its normal form. On Windows that turns the "/"
  // inside "images/#sunset" into a backslash, so the path as joined above would not match.
  const std::string start = "Could not write " + utf8_from_path(file.lexically_normal()) + ": ";
  struct {
    const char* name;
    // Portable codes rather than the system's own numbers, so that the same cases run on every
    // platform.
    std::errc error;
    // Everything after the path, compared word for word. A read-only file system gives the same
    // advice as a refused permission, and a file in use is named without its folder, since the
    // full path already stands before it.
    std::string cause;
  } cases[] = {
      {"permission", std::errc::permission_denied,
       "permission denied. Start Tagharvest from a folder that you can write to, such as your Documents folder."},
      {"read-only file system", std::errc::read_only_file_system,
       "permission denied. Start Tagharvest from a folder that you can write to, such as your Documents folder."},
      {"long path", std::errc::filename_too_long,
       "the path is too long for the system. Use a shorter hashtag, or start Tagharvest from a folder nearer the "
       "top of the drive."},
      {"full disk", std::errc::no_space_on_device, "the disk is full. Check the free disk space, then start again."},
      {"in use", std::errc::device_or_resource_busy,
       "alice_A1.jpg.part is open in another program; close it and start again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(file_failure_message("write", file, std::make_error_code(c.error)), start + c.cause);
  }
  // Any other cause is the system's own words, never a guess at the disk space.
  const std::string other = file_failure_message("write", file, std::make_error_code(std::errc::io_error));
  // rfind with position 0 can match only at the very start, so this asks whether the message
  // begins with `start`.
  EXPECT_EQ(other.rfind(start, 0), 0u) << other;
  EXPECT_EQ(other.find("disk"), std::string::npos) << other;
}

TEST(check_run_can_write, passes_for_a_writable_folder_and_a_free_sheet) {
  temp_folder folder;
  const fs::path images = folder.path() / "images";
  fs::create_directories(images / "#sunset");
  std::ofstream(images / "#sunset/instagram_data.xlsx") << "PK";
  EXPECT_NO_THROW(check_run_can_write(images / "#sunset", images / "#sunset/instagram_data.xlsx"));
  // A hashtag collected for the first time: neither its folder nor its sheet exists yet, and that
  // must pass without the folder being made.
  EXPECT_NO_THROW(check_run_can_write(images / "#new", images / "#new/instagram_data.xlsx"));
  // The checks leave nothing behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(images / "#sunset"), fs::directory_iterator{}), 1);
  EXPECT_FALSE(fs::exists(images / "#new"));
}

#ifdef _WIN32
// Holds `file` open without sharing, as Excel holds a workbook, until the object goes.
class held_file {
 public:
  // The share mode, the 0 after GENERIC_READ, makes the hold exclusive: until the handle closes,
  // other attempts to open or rename the file fail. OPEN_EXISTING requires the file to be there
  // first.
  explicit held_file(const fs::path& file)
      : handle_(CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
    EXPECT_NE(handle_, INVALID_HANDLE_VALUE);
  }
  ~held_file() { CloseHandle(handle_); }
  // The object owns its handle; a copy would close the same handle a second time.
  held_file(const held_file&) = delete;
  held_file& operator=(const held_file&) = delete;

 private:
  HANDLE handle_;
};

// Holds `file` open without sharing, as antivirus does for a moment, for `how_long`: what the
// patience is for.
std::jthread hold(const fs::path& file, std::chrono::milliseconds how_long) {
  // Opened on the caller's thread, so the file is already held when this function returns. Opened
  // inside the new thread, it might come too late for the call under test.
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_NE(handle, INVALID_HANDLE_VALUE);
  // A jthread joins when it is destroyed, so the caller must keep the returned object: dropping it
  // would wait out `how_long` at once, and the file would be free again before the test went on.
  return std::jthread([handle, how_long] {
    std::this_thread::sleep_for(how_long);
    CloseHandle(handle);
  });
}
#endif

TEST(replace_file_patiently, a_file_held_for_a_moment_still_gets_its_final_name) {
#ifndef _WIN32
  GTEST_SKIP() << "only Windows keeps a file that another program holds from being renamed";
#else
  temp_folder folder;
  const fs::path here = folder.path();
  std::ofstream(here / "a.jpg.part") << "whole";
  {
    const auto holder = hold(here / "a.jpg.part", 300ms);
    // An error_code that holds no error converts to false, so this expects the rename to succeed
    // once the 300 ms are over.
    EXPECT_FALSE(replace_file_patiently(here / "a.jpg.part", here / "a.jpg"));
  }
  EXPECT_EQ(file_bytes(here / "a.jpg"), "whole");

  // Held for longer than the patience: the failure says what it is.
  std::ofstream(here / "b.jpg.part") << "whole";
  // Declared after `folder` and therefore destroyed before it: the thread is joined and the handle
  // closed before the temporary folder goes.
  const auto holder = hold(here / "b.jpg.part", 3s);
  const auto error = replace_file_patiently(here / "b.jpg.part", here / "b.jpg");
  ASSERT_TRUE(error);
  EXPECT_EQ(classify_file_failure(error, here / "b.jpg.part"), file_failure::in_use) << error.message();
#endif
}

TEST(check_run_can_write, a_sheet_held_without_sharing_is_refused) {
#ifndef _WIN32
  GTEST_SKIP() << "only Windows lets a program hold a file against its replacement";
#else
  temp_folder folder;
  const fs::path here = folder.path();
  fs::create_directories(here / "images/#sunset");
  std::ofstream(here / "images/#sunset/instagram_data.xlsx") << "PK";
  const held_file holder(here / "images/#sunset/instagram_data.xlsx");
  try {
    // The folder itself can be written, so only the held sheet can make this throw.
    check_run_can_write(here / "images/#sunset", here / "images/#sunset/instagram_data.xlsx");
    ADD_FAILURE() << "the held sheet passed";
  } catch (const run_error& error) {
    EXPECT_NE(std::string(error.what()).find("instagram_data.xlsx is open in another program; close it and start again."),
              std::string::npos)
        << error.what();
  }
#endif
}

}  // namespace
