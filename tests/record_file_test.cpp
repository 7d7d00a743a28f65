// The record's file as outside input: a file it cannot trust is refused, named, and left as it is.
// (Its layouts, and a record planted before a run, are in collection_record_test.cpp.)
#include "collect/files/record_file.hpp"

#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "collect/base/run_error.hpp"
#include "collect/base/utf8_path.hpp"
#include "support/record_database.hpp"
#include "support/run_error_of.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

TEST(record_file, a_file_it_cannot_trust_is_named_and_left_as_it_is) {
  struct {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* words;
  } cases[] = {
      {"damaged", [](const fs::path& path) { std::ofstream(path, std::ios::binary) << std::string(4096, 'x'); },
       "is damaged, so nothing was collected. Move it out of the folder or rename it"},
      {"another program's database",
       [](const fs::path& path) { make_database(path, "CREATE TABLE notes(text); PRAGMA application_id = 42;"); },
       "is not a Tagharvest collection record"},
      {"a database without an id but with tables",
       [](const fs::path& path) { make_database(path, "CREATE TABLE notes(text);"); },
       "is not a Tagharvest collection record"},
      {"written by a newer version",
       [](const fs::path& path) {
         make_database(path, "CREATE TABLE later(x); PRAGMA application_id = 1415669608; PRAGMA user_version = 9;");
       },
       "was written by a newer version of Tagharvest"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_folder folder;
    const fs::path path = folder.path() / "tagharvest-record.sqlite";
    c.make(path);
    const auto before = file_bytes(path);
    const auto error = run_error_of([&] { record_file record(path, "sunset"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), error_kind::file_system);
    EXPECT_NE(std::string(error->what()).find(utf8_from_path(path)), std::string::npos) << error->what();
    EXPECT_NE(std::string(error->what()).find(c.words), std::string::npos) << error->what();
    EXPECT_EQ(file_bytes(path), before);
  }
}

#ifdef _WIN32
// Where wine can make a symbolic link, a record that is one is refused as on Linux (the table
// below makes them with the Linux system's own links).
TEST(record_file, a_record_that_is_a_windows_symbolic_link_is_refused) {
  temp_folder folder;
  const fs::path beach = folder.path() / "#beach";
  const fs::path sunset = folder.path() / "#sunset";
  fs::create_directories(beach);
  fs::create_directories(sunset);
  { record_file other(beach / "tagharvest-record.sqlite", "beach"); }
  const fs::path link = sunset / "tagharvest-record.sqlite";
  // Wine says yes and makes nothing, and shows the Linux system's links as plain files: there,
  // only a real Windows can show a link.
  if (!CreateSymbolicLinkW(link.c_str(), (beach / "tagharvest-record.sqlite").c_str(),
                           SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
      GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES) {
    GTEST_SKIP() << "this system made no symbolic link here (error " << GetLastError() << ")";
  }
  const auto error = run_error_of([&] { record_file record(link, "sunset"); });
  ASSERT_TRUE(error);
  EXPECT_NE(std::string(error->what()).find("is a link to another file"), std::string::npos) << error->what();
}
#endif

}  // namespace
