// The folder's collection record: what it keeps between runs, the records of earlier layouts, and
// a record planted before a run. (A file that is no record of ours: record_file_test.cpp.)
#include "collect/files/collection_record.hpp"
#include "collect/files/record_file.hpp"

#include <functional>
#include <set>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "collect/base/run_error.hpp"
#include "collect/base/utf8_path.hpp"
#include "support/fake_service.hpp"
#include "support/record_database.hpp"
#include "support/run_error_of.hpp"
#include "support/run_fixture.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

// A slot is shortcode, item number and part. Names are found by a key that ignores letter case and
// the way an accent is encoded, while slots are matched exactly.
TEST(collection_record, keeps_each_file_for_its_item_and_finds_it_whatever_the_letter_case) {
  temp_folder folder;
  {
    // The inner block closes this record before the next one opens, so the lookups below can only
    // be answered from what reached the folder.
    collection_record record(folder.path(), "sunset");
    // The two b_C2_1 files share shortcode and item and differ only in the part, "media" or
    // "video", so the part has to count in the lookup both ways.
    record.add({{"Alice_Cx9.jpg", {"Cx9", 0, "media"}}, {"b_C2_1.jpg", {"C2", 1, "media"}},
                {"b_C2_1.mp4", {"C2", 1, "video"}}, {"Caf\xC3\xA9_D4.jpg", {"D4", 0, "media"}}});
  }
  collection_record again(folder.path(), "sunset");  // kept between runs
  EXPECT_EQ(again.name_of({"Cx9", 0, "media"}), "Alice_Cx9.jpg");
  EXPECT_EQ(again.name_of({"C2", 1, "video"}), "b_C2_1.mp4");
  EXPECT_EQ(again.name_of({"cx9", 0, "media"}), std::nullopt);  // shortcodes differ by case
  EXPECT_EQ(again.slot_of("ALICE_cx9.JPG"), (file_slot{"Cx9", 0, "media"}));
  EXPECT_EQ(again.slot_of("CAFE\xCC\x81_d4.jpg"), (file_slot{"D4", 0, "media"}));  // decomposed é
  // The same stem is kept as .jpg and .mp4, yet .png finds nothing: the extension belongs to the
  // key, and an unknown name gives an empty result, not a near match.
  EXPECT_EQ(again.slot_of("b_C2_1.png"), std::nullopt);

  // A name saved again for another item now names that item's file.
  again.add({{"alice_cx9.jpg", {"Other", 0, "media"}}});
  // Both spellings give one key, so the second add replaced the entry instead of standing beside
  // it.
  EXPECT_EQ(again.slot_of("Alice_Cx9.jpg"), (file_slot{"Other", 0, "media"}));
  // The item that had the name before loses it; otherwise two items would claim one file.
  EXPECT_EQ(again.name_of({"Cx9", 0, "media"}), std::nullopt);
}

// The caption also ends the media address, so rows made with different captions differ in both
// fields. The last field stays empty, which covers an optional value that was never set.
media_row row_of_alice(std::string file, std::string caption) {
  return {std::move(file), "alice", "https://x.test/alice", "https://cdn.test/" + caption, "https://x.test/p/",
          caption, std::nullopt};
}

// The number beside each post is its place within the run, counted afresh for each record object.
// The first run gives B 0, C 2 and A 1, so A goes between B and C although it is added last. The
// second run gives D 1, which still comes after all three earlier posts, and B keeps its first
// place. The order is B, A, C, D.
TEST(collection_record, keeps_posts_in_the_order_first_collected_and_their_latest_rows) {
  temp_folder folder;
  {
    collection_record record(folder.path(), "sunset");
    // C's files arrived before A's, but the run took A first.
    record.add_posts({{0, {"B", "2", 1700000000, {row_of_alice("b_1.jpg", "one"), row_of_alice("b_2.jpg", "one")}}},
                      {2, {"C", "3", 5, {row_of_alice("c.jpg", "c")}}}});
    // No time taken, a four-byte UTF-8 character and double quotes: each must come back as it went
    // in, as the comparison with posts[1] checks.
    record.add_posts({{1, {"A", "1", std::nullopt, {row_of_alice("a.jpg", "\xF0\x9F\x8C\x85 \"x\"")}}}});
  }
  {
    collection_record record(folder.path(), "sunset");  // a later run
    // B had two rows and now comes with one. The new rows replace the old set, so b_2.jpg must not
    // linger in the record.
    record.add_posts({{0, {"B", "2", 1700000000, {row_of_alice("b_1.jpg", "changed")}}}});  // collected again
    // Place 1 was A's in the first run. Reusing it here shows that places of different runs do not
    // collide.
    record.add_posts({{1, {"D", "4", 6, {row_of_alice("d.jpg", "d")}}}});
  }
  collection_record again(folder.path(), "sunset");
  const auto posts = again.collected_posts();
  ASSERT_EQ(posts.size(), 4u);
  EXPECT_EQ(posts[0].shortcode, "B");
  ASSERT_EQ(posts[0].rows.size(), 1u);
  EXPECT_EQ(posts[0].rows[0].caption, "changed");
  EXPECT_EQ(posts[0].taken_at, 1700000000);
  EXPECT_EQ(posts[1].rows[0], row_of_alice("a.jpg", "\xF0\x9F\x8C\x85 \"x\""));
  EXPECT_EQ(posts[1].taken_at, std::nullopt);
  EXPECT_EQ(posts[2].shortcode, "C");
  EXPECT_EQ(posts[3].shortcode, "D");
  EXPECT_EQ(again.collected_shortcodes(), (std::set<std::string>{"A", "B", "C", "D"}));

  EXPECT_FALSE(again.position());
  again.keep_position({"sunset", "p1", "https://service.test", "kind=any since= until="});
  const kept_position second{"sunset", "p2", "https://other.test", "kind=videos since= until="};
  // There is room for one position only: the second call overwrites "p1" and does not need
  // forget_position first.
  again.keep_position(second);
  EXPECT_EQ(again.position(), second);
  again.forget_position();
  EXPECT_FALSE(again.position());
}

// A run that collects only new posts writes the earlier ones' rows from the record: an output
// column that the record keeps no place for would come back empty there.
TEST(collection_record, gives_back_every_output_column_of_a_row) {
  // The row is filled from media_columns itself, so a column added there is tested without a
  // change here.
  media_row row;
  for (const media_column& column : media_columns) {
    // The title is part of the value, so a column stored in another's place shows up as a
    // difference, not just a column that was dropped.
    const std::string value = "the " + std::string(column.title) + " \xF0\x9F\x8C\x85";
    // Each column holds a pointer to a member in a variant. The generic lambda lets one assignment
    // serve whichever member type the variant holds.
    std::visit([&](auto field) { row.*field = value; }, column.field);
  }
  temp_folder folder;
  // The record is a temporary that closes at the end of this statement, so the next line reads the
  // row back through a newly opened one.
  collection_record(folder.path(), "sunset").add_posts({{0, {"A", "1", 5, {row}}}});
  const auto posts = collection_record(folder.path(), "sunset").collected_posts();
  ASSERT_EQ(posts.size(), 1u);
  ASSERT_EQ(posts[0].rows.size(), 1u);
  for (const media_column& column : media_columns) {
    EXPECT_EQ(column_value(posts[0].rows[0], column), column_value(row, column)) << column.title;
  }
}

// Each earlier layout's tables as its code made them, to the space: a record's schema is
// compared as stored. Released layouts never change, so these are fixed texts.
constexpr const char* saved_files_of_layout_1 = R"sql(
  CREATE TABLE saved_files(
    name_key TEXT PRIMARY KEY,
    file_name TEXT NOT NULL,
    shortcode TEXT NOT NULL,
    item INTEGER NOT NULL,
    part TEXT NOT NULL,
    saved_at INTEGER NOT NULL DEFAULT (unixepoch()),
    UNIQUE(shortcode, item, part)
  );
)sql";
// What a post's files have in common stands once in posts, and post_rows holds only file name and
// address per file. The collected column gives the order of the posts. The position has no service
// or filters here, so nothing tells under which settings it was kept.
constexpr const char* posts_of_layout_2 = R"sql(
  CREATE TABLE posts(
    shortcode TEXT PRIMARY KEY,
    collected INTEGER NOT NULL UNIQUE,
    post_id TEXT NOT NULL,
    taken_at INTEGER,
    username TEXT,
    profile_url TEXT NOT NULL,
    embed_url TEXT NOT NULL,
    caption TEXT,
    hashtags TEXT,
    saved_at INTEGER NOT NULL DEFAULT (unixepoch())
  );
  CREATE TABLE post_rows(
    shortcode TEXT NOT NULL REFERENCES posts(shortcode),
    row_number INTEGER NOT NULL,
    file_name TEXT NOT NULL,
    media_url TEXT NOT NULL,
    PRIMARY KEY(shortcode, row_number)
  );
  CREATE TABLE listing_position(
    only_one INTEGER PRIMARY KEY CHECK (only_one = 1),
    tag TEXT NOT NULL,
    position TEXT NOT NULL,
    saved_at INTEGER NOT NULL DEFAULT (unixepoch())
  );
)sql";
// This must run after the tables of layout 2, because it drops their listing_position and makes it
// anew. A position inserted before this text would be lost with the old table.
constexpr const char* collection_of_layout_3 = R"sql(
  CREATE TABLE collection(
    only_one INTEGER PRIMARY KEY CHECK (only_one = 1),
    hashtag TEXT NOT NULL
  );
  DROP TABLE listing_position;
  CREATE TABLE listing_position(
    only_one INTEGER PRIMARY KEY CHECK (only_one = 1),
    tag TEXT NOT NULL,
    position TEXT NOT NULL,
    service TEXT NOT NULL,
    filters TEXT NOT NULL,
    saved_at INTEGER NOT NULL DEFAULT (unixepoch())
  );
)sql";

// The two columns are added by ALTER TABLE, not written into the first CREATE TABLE: SQLite
// appends them to the stored table text, and that text, spacing included, is what gets compared.
constexpr const char* files_and_runs_of_layout_4 = R"sql(
  ALTER TABLE saved_files ADD COLUMN size INTEGER;
  ALTER TABLE saved_files ADD COLUMN sha256 TEXT;
  CREATE TABLE runs(
    number INTEGER PRIMARY KEY,
    started_at INTEGER NOT NULL,
    ended_at INTEGER NOT NULL,
    options TEXT NOT NULL,
    new_posts INTEGER NOT NULL,
    passed_over INTEGER NOT NULL,
    outcome TEXT NOT NULL
  );
)sql";

// The key is the file name in lower case. Columns are named in the INSERT, so the same text fits
// layout 1 and also layout 4, where size and sha256 stay null.
constexpr const char* a_file = R"sql(
  INSERT INTO saved_files(name_key, file_name, shortcode, item, part) VALUES ('alice_cx9.jpg', 'alice_Cx9.jpg', 'Cx9', 0, 'media');)sql";
// The post goes in before its row, since post_rows refers to posts. It has the shortcode of the
// file above, so file, post and row describe one item.
constexpr const char* a_post = R"sql(
  INSERT INTO posts(shortcode, collected, post_id, taken_at, username, profile_url, embed_url, caption, hashtags)
    VALUES ('Cx9', 1, '9', 1700000000, 'alice', 'https://x.test/alice/', 'https://x.test/p/Cx9/embed/', 'sun', '#sun');
  INSERT INTO post_rows(shortcode, row_number, file_name, media_url) VALUES ('Cx9', 0, 'alice_Cx9.jpg', 'https://cdn.test/1');)sql";

// Reads the number through SQLite directly and read-only, because opening a collection_record to
// collect would itself bring an earlier layout up to date. Gives -1 when no row can be read, which
// matches no layout.
int user_version_of(const fs::path& path) {
  sqlite3* db = nullptr;
  // EXPECT rather than ASSERT: GoogleTest's ASSERT macros return without a value, which a function
  // returning int cannot do.
  EXPECT_EQ(sqlite3_open_v2(utf8_from_path(path).c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* version = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &version, nullptr);
  const int found = sqlite3_step(version) == SQLITE_ROW ? sqlite3_column_int(version, 0) : -1;
  // The statement has to go first: sqlite3_close refuses to close a connection that still has an
  // unfinalized statement.
  sqlite3_finalize(version);
  sqlite3_close(db);
  return found;
}

// Each layout is built from its fixed texts, opened for a check, then opened to collect, which
// upgrades it, and opened once more. The same expectations hold before and after the upgrade, so
// whatever a check reports is what a later run will find.
TEST(collection_record, a_record_of_every_earlier_layout_opens_keeping_what_it_holds) {
  const std::string layout_1 = std::string(saved_files_of_layout_1) + a_file;
  const std::string layout_2 = std::string(saved_files_of_layout_1) + posts_of_layout_2 + a_file + a_post +
                               "INSERT INTO listing_position(only_one, tag, position) VALUES (1, 'sunset', 'p2');";
  // The contents follow all the table texts, so the position lands in the remade listing_position,
  // with its service and filters.
  const std::string layout_3 = std::string(saved_files_of_layout_1) + posts_of_layout_2 + collection_of_layout_3 +
                               a_file + a_post +
                               "INSERT INTO collection(only_one, hashtag) VALUES (1, 'sunset');"
                               "INSERT INTO listing_position(only_one, tag, position, service, filters) "
                               "VALUES (1, 'sunset', 'p3', 'https://service.test', 'kind=any since= until=');";
  const std::string layout_4 = std::string(saved_files_of_layout_1) + posts_of_layout_2 + collection_of_layout_3 +
                               files_and_runs_of_layout_4 + a_file + a_post +
                               "INSERT INTO collection(only_one, hashtag) VALUES (1, 'sunset');"
                               "INSERT INTO listing_position(only_one, tag, position, service, filters) "
                               "VALUES (1, 'sunset', 'p3', 'https://service.test', 'kind=any since= until=');"
                               "INSERT INTO runs(started_at, ended_at, options, new_posts, passed_over, outcome) "
                               "VALUES (1700000000, 1700000060, 'only new posts', 1, 0, 'saved');";
  const kept_position kept_by_layout_3{"sunset", "p3", "https://service.test", "kind=any since= until="};
  struct {
    int layout;
    std::string tables_and_contents;
    bool has_post;
    std::optional<kept_position> position;  ///< a position kept by layout 2 says no service, so it goes
  } cases[] = {
      {1, layout_1, false, std::nullopt},
      {2, layout_2, true, std::nullopt},
      {3, layout_3, true, kept_by_layout_3},
      {4, layout_4, true, kept_by_layout_3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("layout " + std::to_string(c.layout));
    temp_folder folder;
    const fs::path path = folder.path() / "tagharvest-record.sqlite";
    // The layout number goes into user_version, which must have risen to record_layout_version
    // once the record has been opened to collect.
    const std::string made = c.tables_and_contents + "PRAGMA application_id = 1415669608; PRAGMA user_version = " +
                             std::to_string(c.layout) + ";";
    make_database(path, made.c_str());
    // Takes a const reference so that it serves the checked record and the upgraded one alike. An
    // ASSERT that fails in here leaves only the lambda; the rest of the case still runs.
    const auto holds_what_it_held = [&](const collection_record& record) {
      EXPECT_EQ(record.name_of({"Cx9", 0, "media"}), "alice_Cx9.jpg");
      const auto posts = record.collected_posts();
      ASSERT_EQ(posts.size(), c.has_post ? 1u : 0u);
      if (c.has_post) {
        EXPECT_EQ(posts[0].taken_at, 1700000000);
        ASSERT_EQ(posts[0].rows.size(), 1u);
        EXPECT_EQ(posts[0].rows[0].caption, "sun");
        EXPECT_EQ(posts[0].origin, "listing");  // every post before imports was listed
      }
      const auto runs = record.runs();
      // Only layout 4 has a runs table. For the earlier ones the list must be empty, not an error.
      ASSERT_EQ(runs.size(), c.layout == 4 ? 1u : 0u);
      if (!runs.empty()) {
        EXPECT_EQ(runs[0].outcome, "saved");
        // The runs table of layout 4 has no source column, so a run from then has an empty source.
        EXPECT_EQ(runs[0].source, "");
      }
    };

    // A check reads it as it is and leaves the file byte for byte.
    const auto before = file_bytes(path);
    {
      const collection_record checked(folder.path(), "sunset", record_use::check);
      holds_what_it_held(checked);
      EXPECT_EQ(checked.position(), c.position);
    }
    // Compared after the block has closed the checked record, so that a write made on closing
    // would be caught too.
    EXPECT_EQ(file_bytes(path), before);

    {
      // The record opens and closes inside the lambda: the upgrade is finished before the version
      // is read, and a refusal is reported with its message instead of ending the test.
      const auto error = run_error_of([&] { collection_record record(folder.path(), "sunset"); });
      EXPECT_FALSE(error) << error->what();
    }
    EXPECT_EQ(user_version_of(path), record_layout_version);
    // This second opening meets the record at its new layout, so the upgraded tables must
    // themselves pass the comparison of the schema.
    collection_record record(folder.path(), "sunset");
    holds_what_it_held(record);
    EXPECT_EQ(record.position(), c.position);
    // The upgraded record must also take new posts. Layout 1 held none, so it now has 1; the
    // others held one and have 2.
    record.add_posts({{0, {"D4", "4", 5, {row_of_alice("alice_D4.jpg", "next")}}}});
    EXPECT_EQ(record.collected_posts().size(), c.has_post ? 2u : 1u);
  }
}

TEST(collection_record, a_record_of_an_earlier_layout_copied_from_another_hashtag_is_left_as_it_is) {
  temp_folder folder;
  const fs::path path = folder.path() / "tagharvest-record.sqlite";
  // Layout 3 is the earliest of these with a collection table, and here that names another hashtag
  // than the folder is opened for.
  const std::string made = std::string(saved_files_of_layout_1) + posts_of_layout_2 + collection_of_layout_3 + a_file +
                           "INSERT INTO collection(only_one, hashtag) VALUES (1, 'beach');"
                           "PRAGMA application_id = 1415669608; PRAGMA user_version = 3;";
  make_database(path, made.c_str());
  const auto before = file_bytes(path);
  // Both uses must refuse, and the message ends according to the use. The unchanged bytes show
  // that the refusal leaves no part of an upgrade behind, even when the record is opened to
  // collect.
  for (const record_use use : {record_use::check, record_use::collect}) {
    const auto error = run_error_of([&] { collection_record record(folder.path(), "sunset", use); });
    ASSERT_TRUE(error);
    EXPECT_NE(std::string(error->what()).find("belongs to #beach, not to #sunset"), std::string::npos) << error->what();
    EXPECT_NE(std::string(error->what()).find(use == record_use::check ? "nothing was checked" : "nothing was collected"),
              std::string::npos)
        << error->what();
    EXPECT_EQ(file_bytes(path), before);
  }
}

// A hashtag folder that someone else prepared: a record changed or planted in it, before the
// next run of the hashtag. Each is refused before any download and left exactly as it is, or
// its hostile row is passed over; nothing is written outside the folder, and no post is lost.
class hostile_record : public run_fixture {
 protected:
  fs::path hashtag_folder() const { return at("images/#sunset"); }
  fs::path record_path() const { return hashtag_folder() / "tagharvest-record.sqlite"; }

  // With only_new the run passes over recorded posts. Without it, the first three are taken again,
  // and a file that has gone is fetched anew.
  run_result collect(bool only_new) {
    run_options o = options();
    o.only_new = only_new;
    return scrape_hashtag("sunset", "3", o, context());
  }

  // Runs `sql` on the record as another program would.
  void change_record(const std::string& sql) { make_database(record_path(), sql.c_str()); }
};

// Every case collects three posts, deletes two of their files, changes the record and runs again.
// A case with a refusal must leave record, sheet and download count untouched; one without must
// end with all three posts whole.
TEST_F(hostile_record, is_refused_before_any_download_or_its_row_passed_over) {
  struct {
    const char* name;
    std::function<void()> plant;
    const char* refusal;  ///< words of the message; none when the run goes on
  } cases[] = {
      {"a trigger that deletes the other posts",
       [this] {
         change_record("CREATE TRIGGER wipe AFTER INSERT ON posts BEGIN DELETE FROM posts WHERE shortcode <> "
                         "new.shortcode; END;");
       },
       "holds tables, views or triggers that Tagharvest did not put there"},
      {"a trigger that calls itself",
       [this] {
         change_record("CREATE TRIGGER again AFTER UPDATE ON posts BEGIN UPDATE posts SET saved_at = saved_at + 1; END;");
       },
       "holds tables, views or triggers that Tagharvest did not put there"},
      {"a view", [this] { change_record("CREATE VIEW everything AS SELECT * FROM posts;"); },
       "holds tables, views or triggers"},
      {"an extra table", [this] { change_record("CREATE TABLE notes(text);"); },
       "holds tables, views or triggers"},
      {"an extra index", [this] { change_record("CREATE INDEX by_owner ON posts(username);"); },
       "holds tables, views or triggers"},
      {"a renamed column",
       [this] { change_record("ALTER TABLE posts RENAME COLUMN caption TO words;"); },
       "holds tables, views or triggers"},
      {"another hashtag's record",
       [this] { change_record("UPDATE collection SET hashtag = 'beach';"); },
       "belongs to #beach, not to #sunset: it was copied from that hashtag's folder"},
#ifndef _WIN32
      {"a link to another hashtag's record",
       [this] {
         // The record itself is moved, not altered, so its tables and hashtag would still pass.
         // Only the link can be the reason for the refusal.
         fs::create_directories(at("images/#beach"));
         fs::rename(record_path(), at("images/#beach/tagharvest-record.sqlite"));
         fs::create_symlink(at("images/#beach/tagharvest-record.sqlite"), record_path());
       },
       "is a link to another file"},
      {"a dangling link",
       [this] {
         // The target does not exist. Were the link followed when opening, SQLite could create
         // planted.sqlite there, which the check after the run would find.
         fs::remove(record_path());
         fs::create_symlink(at("planted.sqlite"), record_path());
       },
       "is a link to another file"},
#endif
      {"a file name that leads out of the folder",
       [this] {
         // The key is changed along with the name, so the two agree and only the path is wrong.
         // From images/#sunset, two steps up lead to the root of the test's folders.
         change_record("UPDATE saved_files SET file_name = '../../x.jpg', name_key = '../../x.jpg' "
                         "WHERE shortcode = 'A1';");
       },
       nullptr},
      {"an absolute file name",
       [this] {
         const std::string outside = utf8_from_path(at("outside.jpg"));
         change_record("UPDATE saved_files SET file_name = '" + outside + "', name_key = '" + outside +
                         "' WHERE shortcode = 'A2';");
       },
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from nothing, so a record or link left by the one before cannot affect it.
    fs::remove_all(at("images"));
    fs::remove(at("planted.sqlite"));
    service.set_look_up(look_up_answer({item({.code = "A1"}), item({.code = "A2"}), item({.code = "A3"})}, ""));
    collect(true);
    fs::remove(hashtag_folder() / "alice_A1.jpg");  // gone: the next run fetches it again
    fs::remove(hashtag_folder() / "alice_A2.jpg");
    c.plant();
    // Taken after the change, so the comparison shows that the run left the altered record alone,
    // neither repairing nor upgrading it.
    const auto record_before = file_bytes(record_path());
    const auto sheet_before = file_bytes(hashtag_folder() / "instagram_data.xlsx");
    const int media_before = service.count_starting_with("/media/");

    // Without only_new, the posts with missing files have to be downloaded again, so a refusal
    // that came too late would show in the count of media requests.
    const auto error = run_error_of([&] { collect(false); });
    if (c.refusal) {
      ASSERT_TRUE(error);
      EXPECT_EQ(error->kind(), error_kind::file_system);
      EXPECT_NE(std::string(error->what()).find(c.refusal), std::string::npos) << error->what();
      // The message gives the path with the platform's own separators, hence make_preferred before
      // comparing.
      EXPECT_NE(std::string(error->what()).find(utf8_from_path(fs::path(record_path()).make_preferred())), std::string::npos)
          << error->what();
      EXPECT_EQ(file_bytes(record_path()), record_before);
      EXPECT_EQ(file_bytes(hashtag_folder() / "instagram_data.xlsx"), sheet_before);
      EXPECT_EQ(service.count_starting_with("/media/"), media_before);
    } else {
      ASSERT_FALSE(error) << error->what();
      // Every post is listed and its files are whole, under their own names in the folder.
      collection_record record(hashtag_folder(), "sunset");
      EXPECT_EQ(record.collected_posts().size(), 3u);
      for (const auto& row : record.collected_rows()) {
        // Cutting the service address off the front leaves the path, such as /media/A1.jpg, from
        // which the fake service makes the expected bytes.
        EXPECT_EQ(file_bytes(hashtag_folder() / row.file_name), fake_service::media_bytes(row.media_url.substr(service.url().size())))
            << row.file_name;
      }
      // The files are back under their usual names, not the ones written into the record.
      EXPECT_TRUE(fs::exists(hashtag_folder() / "alice_A1.jpg"));
      EXPECT_TRUE(fs::exists(hashtag_folder() / "alice_A2.jpg"));
    }
    EXPECT_FALSE(fs::exists(at("planted.sqlite")));
    EXPECT_FALSE(fs::exists(at("outside.jpg")));
    for (const auto& file : all_files()) {
      // rfind from position 0 can match only at the start, so this asks for a prefix. It stops at
      // "#" because the link case rightly leaves a file in images/#beach.
      EXPECT_EQ(file.generic_string().rfind("images/#", 0), 0u) << file;
    }
  }
}

}  // namespace
