// The folder's lock: one run at a time in a hashtag folder, a lock that goes with the process
// holding it, and a lock file that is never followed elsewhere.
#include "collect/files/folder_lock.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "collect/base/utf8_path.hpp"
#include "support/fake_service.hpp"
#include "support/run_error_of.hpp"
#include "support/run_fixture.hpp"
#include "support/temp_files.hpp"

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

// The inner block ends the first lock's life before the folder is tried again. Both locks are
// taken in one process, so the lock must also hold between two holders there, not just between
// processes.
TEST(folder_lock, one_holder_at_a_time_and_free_again_once_it_goes) {
  temp_folder folder;
  {
    folder_lock first(folder.path());
    const auto error = run_error_of([&] { folder_lock second(folder.path()); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), error_kind::file_system);
    EXPECT_NE(std::string(error->what()).find("Another Tagharvest run is using"), std::string::npos) << error->what();
  }
  EXPECT_FALSE(run_error_of([&] { folder_lock again(folder.path()); }));
}

// A lock is taken for a run unless lock_use::check is given. Checks can hold the folder together,
// while a run needs it alone, whichever of the two came first.
TEST(folder_lock, checks_share_the_folder_with_each_other_and_never_with_a_run) {
  temp_folder folder;
  {
    folder_lock run(folder.path());
    EXPECT_TRUE(run_error_of([&] { folder_lock check(folder.path(), lock_use::check); })) << "a check while a run";
  }
  {
    folder_lock check(folder.path(), lock_use::check);
    // The second check's lock ends with the lambda, so the refusal in the next step is owed to the
    // first check alone.
    EXPECT_FALSE(run_error_of([&] { folder_lock another(folder.path(), lock_use::check); })) << "two checks at once";
    EXPECT_TRUE(run_error_of([&] { folder_lock run(folder.path()); })) << "a run while a check";
  }
  EXPECT_FALSE(run_error_of([&] { folder_lock run(folder.path()); }));
}

// A check succeeds in a folder without a lock file and leaves the folder as it found it.
TEST(folder_lock, a_check_makes_no_lock_file_where_there_is_none) {
  temp_folder folder;
  EXPECT_FALSE(run_error_of([&] { folder_lock check(folder.path(), lock_use::check); }));
  EXPECT_FALSE(fs::exists(folder.path() / std::string(lock_file_name)));
}

#ifndef _WIN32
TEST(folder_lock, goes_with_a_process_killed_while_it_holds_it) {
  temp_folder folder;
  int ready[2];
  // The pipe is made before the fork so that both processes hold its ends.
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The lock is taken after the fork, so it belongs to the child and the parent has no copy of
    // it.
    folder_lock held(folder.path());
    const char byte = 1;
    // _exit ends the child without running the destructors or the test runner's own ending, which
    // belong to the parent.
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char byte = 0;
  // Waits for the child's byte, which is sent once the lock is held. Without this the parent could
  // try the folder too early and get it.
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_TRUE(run_error_of([&] { folder_lock mine(folder.path()); }));
  // SIGKILL cannot be caught, so no destructor runs in the child and the lock must be released by
  // the system.
  kill(child, SIGKILL);
  // The wait is needed because kill can return before the child is gone, and until then the lock
  // may still be held.
  waitpid(child, nullptr, 0);
  EXPECT_FALSE(run_error_of([&] { folder_lock mine(folder.path()); }));
  close(ready[0]);
  close(ready[1]);
}
#endif

#ifndef _WIN32
TEST(folder_lock, a_lock_file_that_is_a_link_or_no_plain_file_is_refused_and_not_followed) {
  struct {
    const char* name;
    void (*plant)(const fs::path& lock, const fs::path& elsewhere);
  } cases[] = {
      {"a link to a file elsewhere",
       [](const fs::path& lock, const fs::path& elsewhere) {
         std::ofstream(elsewhere) << "someone's file";
         fs::create_symlink(elsewhere, lock);
       }},
      {"a dangling link", [](const fs::path& lock, const fs::path& elsewhere) { fs::create_symlink(elsewhere, lock); }},
      {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_folder root;
    const fs::path folder = root.path() / "#sunset";
    fs::create_directory(folder);
    // The name is spelled out here, so the test also fails if the lock file comes to be called
    // something else.
    const fs::path lock = folder / ".tagharvest.lock";
    const fs::path elsewhere = root.path() / "elsewhere.txt";
    c.plant(lock, elsewhere);
    const auto before = file_bytes(elsewhere);
    const auto error = run_error_of([&] { folder_lock held(folder); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), error_kind::file_system);
    EXPECT_NE(std::string(error->what()).find("is a link or not a plain file, so this run did not start"),
              std::string::npos)
        << error->what();
    EXPECT_NE(std::string(error->what()).find(utf8_from_path(lock)), std::string::npos) << error->what();
    EXPECT_EQ(file_bytes(elsewhere), before);  // neither made nor changed
  }
}
#endif

// The first run leaves a finished folder. Then a partial file is planted and the saved picture
// removed, so a run that got past the lock would show itself by cleaning up, fetching again or
// rewriting the sheet.
TEST_F(run_fixture, a_second_run_for_a_folder_in_use_ends_without_touching_it) {
  service.set_look_up(look_up_answer({item({.code = "A1"})}, ""));
  run("sunset", "1");
  const auto earlier = file_bytes(at("images/#sunset/instagram_data.xlsx"));
  std::ofstream(at("images/#sunset/alice_B2.jpg.1234abcd.part"), std::ios::binary) << "the other run's";
  fs::remove(at("images/#sunset/alice_A1.jpg"));
  {
    folder_lock other_run(at("images/#sunset"));
    const std::string message = fail("sunset", "1", error_kind::file_system);
    // The message shows the path with the platform's own separators, so the expected text is
    // brought to that form.
    const std::string folder_path = utf8_from_path(fs::path(at("images/#sunset")).make_preferred());
    EXPECT_NE(message.find("Another Tagharvest run is using " + folder_path + " now"), std::string::npos)
        << message;
    EXPECT_EQ(service.count("/media/A1.jpg"), 1);
    EXPECT_EQ(file_bytes(at("images/#sunset/instagram_data.xlsx")), earlier);
    EXPECT_EQ(file_bytes(at("images/#sunset/alice_B2.jpg.1234abcd.part")), "the other run's");
  }
  // Once that run has ended, the folder is free again.
  run("sunset", "1");
  // The count goes from 1 to 2 because the picture removed above is missing and has to be fetched
  // again.
  EXPECT_EQ(service.count("/media/A1.jpg"), 2);
}

}  // namespace
