// Portable mode's folder: found by the marker beside the program and nothing else, and a folder
// that cannot be written named in a sentence that says what to do.
#include "collect/files/portable_folder.hpp"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "collect/base/utf8_path.hpp"
#include "support/run_error_of.hpp"
#include "support/temp_files.hpp"

#ifndef _WIN32
#include "support/as_nobody.hpp"
#endif

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

TEST(portable_folder, is_the_program_folder_only_when_the_marker_file_is_in_it) {
  struct {
    const char* name;
    const char* made;  // beside the program
    bool folder;       // made as a folder rather than a file
    bool portable;
  } cases[] = {
      {"no marker", nullptr, false, false},
      {"the marker", "tagharvest.portable", false, true},
      {"a folder of the marker's name", "tagharvest.portable", true, false},
      {"saved by an editor that adds .txt", "tagharvest.portable.txt", false, false},
      {"another program's marker", "portable", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_folder program;
    if (c.made && c.folder) fs::create_directory(program.path() / c.made);
    if (c.made && !c.folder) std::ofstream(program.path() / c.made) << "";
    EXPECT_EQ(portable_folder_of(program.path()), c.portable ? program.path() : fs::path());
  }
  EXPECT_EQ(portable_folder_of(fs::path()), fs::path());  // the system did not say where the program is
}

TEST(portable_folder, the_running_program_folder_holds_this_program) {
  const fs::path folder = running_program_folder();
#ifdef _WIN32
  EXPECT_TRUE(fs::is_regular_file(folder / "collect_tests.exe")) << folder;
#else
  EXPECT_TRUE(fs::is_regular_file(folder / "collect_tests")) << folder;
#endif
}

TEST(portable_folder, keeps_settings_in_a_folder_of_its_own_and_the_log_beside_the_program) {
  temp_folder program;
  std::ofstream(program.path() / "tagharvest.portable") << "";
  prepare_portable_folder(program.path());
  EXPECT_TRUE(fs::is_directory(program.path() / "settings"));
  EXPECT_EQ(portable_settings_folder(program.path()), program.path() / "settings");
  EXPECT_EQ(portable_log_path(program.path()), program.path() / "tagharvest.log");
  // Started again, the folder is there already; the check leaves no file behind.
  prepare_portable_folder(program.path());
  std::vector<fs::path> left;
  for (const auto& entry : fs::recursive_directory_iterator(program.path())) left.push_back(entry.path());
  EXPECT_EQ(left.size(), 2u);  // the marker and the settings folder
}

TEST(portable_folder, a_file_in_the_settings_folder_s_place_is_refused_with_the_folder_named) {
  temp_folder program;
  std::ofstream(program.path() / "settings") << "not a folder";
  const auto error = run_error_of([&] { prepare_portable_folder(program.path()); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind(), error_kind::file_system);
  EXPECT_NE(std::string(error->what()).find(utf8_from_path(program.path().lexically_normal())), std::string::npos)
      << error->what();
}

#ifndef _WIN32
// What prepare_portable_folder(folder) raises as the unprivileged user "nobody" (run_error_as_nobody).
std::string message_as_nobody(const fs::path& folder) {
  return run_error_as_nobody([&] { prepare_portable_folder(folder); });
}

// The zip unpacked where the person may not write (under Program Files, on a locked stick): the
// sentence names the folder and the two ways out, and nothing moves to the profile in silence.
TEST(portable_folder, a_folder_that_cannot_be_written_is_named_with_what_to_do) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to become the unprivileged user";
  temp_folder parent;
  fs::permissions(parent.path(), fs::perms::all);
  const fs::path program = parent.path() / "Tagharvest 1.0 «portable»";
  const auto readable = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  struct {
    const char* name;
    fs::path read_only;  // the rest is writable by anyone
    fs::path named;
  } cases[] = {
      {"the program's folder", program, program},
      {"its settings folder", program / "settings", program / "settings"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(program / "settings");
    fs::permissions(program, fs::perms::all);
    fs::permissions(program / "settings", fs::perms::all);
    std::ofstream(program / "tagharvest.portable") << "";
    fs::permissions(c.read_only, readable);
    const std::string message = message_as_nobody(program);
    EXPECT_EQ(message.rfind("file_system: ", 0), 0u) << message;
    EXPECT_NE(message.find("cannot write to " + c.named.string() + ": it is read-only, or you may not write there."),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("Move the Tagharvest folder to a place that you can write to"), std::string::npos) << message;
    EXPECT_NE(message.find("delete tagharvest.portable from " + program.string() +
                           " to keep the settings and the log in your user profile instead."),
              std::string::npos)
        << message;
    fs::permissions(c.read_only, fs::perms::all);
    EXPECT_EQ(message_as_nobody(program), "");  // the same folder, writable
  }
}
#endif

}  // namespace
