// The folder's collection record and its lock: what the record keeps between runs, the files it
// refuses to touch, and a lock that goes with the process holding it.
#include "collect/files/collection_record.hpp"

#include <fstream>
#include <functional>
#include <set>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "collect/base/run_error.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/files/folder_lock.hpp"
#include "support/run_error_of.hpp"
#include "support/sheet_reader.hpp"

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

TEST(collection_record, keeps_each_file_for_its_item_and_finds_it_whatever_the_letter_case) {
  temp_folder folder;
  {
    collection_record record(folder.path());
    record.add({{"Alice_Cx9.jpg", {"Cx9", 0, "media"}}, {"b_C2_1.jpg", {"C2", 1, "media"}},
                {"b_C2_1.mp4", {"C2", 1, "video"}}, {"Caf\xC3\xA9_D4.jpg", {"D4", 0, "media"}}});
  }
  collection_record again(folder.path());  // kept between runs
  EXPECT_EQ(again.name_of({"Cx9", 0, "media"}), "Alice_Cx9.jpg");
  EXPECT_EQ(again.name_of({"C2", 1, "video"}), "b_C2_1.mp4");
  EXPECT_EQ(again.name_of({"cx9", 0, "media"}), std::nullopt);  // shortcodes differ by case
  EXPECT_EQ(again.slot_of("ALICE_cx9.JPG"), (file_slot{"Cx9", 0, "media"}));
  EXPECT_EQ(again.slot_of("CAFE\xCC\x81_d4.jpg"), (file_slot{"D4", 0, "media"}));  // decomposed é
  EXPECT_EQ(again.slot_of("b_C2_1.png"), std::nullopt);

  // A name saved again for another item now names that item's file.
  again.add({{"alice_cx9.jpg", {"Other", 0, "media"}}});
  EXPECT_EQ(again.slot_of("Alice_Cx9.jpg"), (file_slot{"Other", 0, "media"}));
  EXPECT_EQ(again.name_of({"Cx9", 0, "media"}), std::nullopt);
}

// Writes an SQLite database at `path` with `sql`.
void make_database(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(utf8_from_path(path).c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(collection_record, a_file_it_cannot_trust_is_named_and_left_as_it_is) {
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
    const auto error = run_error_of([&] { collection_record record(folder.path()); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), error_kind::file_system);
    EXPECT_NE(std::string(error->what()).find(utf8_from_path(path)), std::string::npos) << error->what();
    EXPECT_NE(std::string(error->what()).find(c.words), std::string::npos) << error->what();
    EXPECT_EQ(file_bytes(path), before);
  }
}

media_row row_of(std::string file, std::string caption) {
  return {std::move(file), "alice", "https://x.test/alice", "https://cdn.test/" + caption, "https://x.test/p/",
          caption, std::nullopt};
}

TEST(collection_record, keeps_posts_in_the_order_first_collected_and_their_latest_rows) {
  temp_folder folder;
  {
    collection_record record(folder.path());
    record.add_posts({{"B", "2", 1700000000, {row_of("b_1.jpg", "one"), row_of("b_2.jpg", "one")}},
                      {"A", "1", std::nullopt, {row_of("a.jpg", "\xF0\x9F\x8C\x85 \"x\"")}}});
    record.add_posts({{"C", "3", 5, {row_of("c.jpg", "c")}}});
    record.add_posts({{"B", "2", 1700000000, {row_of("b_1.jpg", "changed")}}});  // collected again
  }
  collection_record again(folder.path());
  const auto posts = again.collected_posts();
  ASSERT_EQ(posts.size(), 3u);
  EXPECT_EQ(posts[0].shortcode, "B");
  ASSERT_EQ(posts[0].rows.size(), 1u);
  EXPECT_EQ(posts[0].rows[0].caption, "changed");
  EXPECT_EQ(posts[0].taken_at, 1700000000);
  EXPECT_EQ(posts[1].rows[0], row_of("a.jpg", "\xF0\x9F\x8C\x85 \"x\""));
  EXPECT_EQ(posts[1].taken_at, std::nullopt);
  EXPECT_EQ(posts[2].shortcode, "C");
  EXPECT_EQ(again.collected_shortcodes(), (std::set<std::string>{"A", "B", "C"}));

  EXPECT_FALSE(again.position());
  again.keep_position({"sunset", "p1"});
  again.keep_position({"sunset", "p2"});
  EXPECT_EQ(again.position()->position, "p2");
  again.forget_position();
  EXPECT_FALSE(again.position());
}

TEST(collection_record, a_record_of_the_first_layout_is_brought_up_to_date_keeping_its_files) {
  temp_folder folder;
  make_database(folder.path() / "tagharvest-record.sqlite", R"sql(
    CREATE TABLE saved_files(name_key TEXT PRIMARY KEY, file_name TEXT NOT NULL, shortcode TEXT NOT NULL,
      item INTEGER NOT NULL, part TEXT NOT NULL, saved_at INTEGER NOT NULL DEFAULT (unixepoch()),
      UNIQUE(shortcode, item, part));
    INSERT INTO saved_files(name_key, file_name, shortcode, item, part) VALUES ('alice_cx9.jpg', 'alice_Cx9.jpg', 'Cx9', 0, 'media');
    PRAGMA application_id = 1415669608; PRAGMA user_version = 1;)sql");
  {
    collection_record record(folder.path());
    EXPECT_EQ(record.name_of({"Cx9", 0, "media"}), "alice_Cx9.jpg");
    EXPECT_TRUE(record.collected_posts().empty());
    record.add_posts({{"Cx9", "9", 1, {row_of("alice_Cx9.jpg", "x")}}});
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(utf8_from_path(folder.path() / "tagharvest-record.sqlite").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* version = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &version, nullptr);
  ASSERT_EQ(sqlite3_step(version), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(version, 0), 2);
  sqlite3_finalize(version);
  sqlite3_close(db);
  EXPECT_EQ(collection_record(folder.path()).collected_posts().size(), 1u);
}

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

#ifndef _WIN32
TEST(folder_lock, goes_with_a_process_killed_while_it_holds_it) {
  temp_folder folder;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    folder_lock held(folder.path());
    const char byte = 1;
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_TRUE(run_error_of([&] { folder_lock mine(folder.path()); }));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_FALSE(run_error_of([&] { folder_lock mine(folder.path()); }));
  close(ready[0]);
  close(ready[1]);
}
#endif

}  // namespace
