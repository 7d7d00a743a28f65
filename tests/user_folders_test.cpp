// The user's own folders: Documents, and the Documents\Tagharvest that the Start menu's window
// collects into, made without entering it.
#include "collect/files/user_folders.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/files/output_folders.hpp"
#include "support/run_error_of.hpp"
#include "support/temp_files.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

// The window's Start menu shortcut collects into the user's own Documents\Tagharvest: made when
// missing, never entered (the working directory stays), and a file in its place named.
TEST(documents_work_folder, makes_the_users_own_folder_without_entering_it) {
  temp_folder folder;
  const fs::path before = fs::current_path();
#ifdef _WIN32
  // Under wine or Windows, the profile's Documents as the environment names the profile.
  const wchar_t* profile = _wgetenv(L"USERPROFILE");
  ASSERT_TRUE(profile && *profile);
  const fs::path expected = fs::path(profile) / L"Documents" / L"Tagharvest";
#else
  struct home_guard {
    std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    ~home_guard() { setenv("HOME", saved.c_str(), 1); }
  } restore_home;
  setenv("HOME", folder.path().c_str(), 1);
  const fs::path expected = folder.path() / "Documents" / "Tagharvest";
#endif
  const fs::path made = documents_work_folder();
  EXPECT_TRUE(fs::equivalent(made, expected)) << made;
  EXPECT_TRUE(fs::is_directory(expected));
  EXPECT_EQ(fs::current_path(), before);
  // A second start finds the folder there.
  EXPECT_TRUE(fs::equivalent(documents_work_folder(), expected));
#ifndef _WIN32
  fs::remove(expected);
  std::ofstream(expected) << "not a folder";
  const auto error = run_error_of([] { documents_work_folder(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind(), error_kind::file_system);
  EXPECT_NE(std::string(error->what()).find("a file has that name"), std::string::npos) << error->what();
#endif
}

}  // namespace
