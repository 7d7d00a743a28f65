// Checking a collection against its record: untouched, a byte changed, a file gone, a file the
// record does not hold, a link in a file's place, and no collection at all.
#include "collect/run/verify.hpp"

#include <cctype>
#include <fstream>
#include <map>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "collect/base/run_error.hpp"
#include "collect/base/utf8_path.hpp"
#include "support/fake_service.hpp"
#include "support/run_error_of.hpp"
#include "support/run_fixture.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

class collection_check_fixture : public run_fixture {
 protected:
  void SetUp() override {
    service.set_look_up(look_up_answer({item({.code = "A1"}), item({.code = "A2"}),
                                        item({.code = "C3", .media_type = 8, .children = {1, 2}})},
                                       ""));
    run_options o = options();
    o.exports.csv = true;
    scrape_hashtag("sunset", "3", o, context());
  }
  fs::path file(const std::string& name) const { return at("images/#sunset") / name; }
};

// What a person or another program may do to a collection, and what a check then names. Each case
// starts from a collection of its own, so that one that fails leaves the others to say theirs.
struct touched_case {
  const char* name;
  void (*touch)(const fs::path& hashtag_folder);
  std::vector<std::string> changed, missing, extra;
};

const touched_case touched_cases[] = {
    {"untouched", [](const fs::path&) {}, {}, {}, {}},
    {"a byte changed",
     [](const fs::path& hashtag_folder) {
       std::fstream f(hashtag_folder / "alice_A2.jpg", std::ios::in | std::ios::out | std::ios::binary);
       f.seekp(3);
       f.put('\x7F');
     },
     {"alice_A2.jpg"}, {}, {}},
    {"a file gone", [](const fs::path& hashtag_folder) { fs::remove(hashtag_folder / "alice_C3_2.mp4"); }, {}, {"alice_C3_2.mp4"}, {}},
    {"a file the record does not hold",
     [](const fs::path& hashtag_folder) { std::ofstream(hashtag_folder / "notes.txt") << "mine"; }, {}, {}, {"notes.txt"}},
#ifndef _WIN32
    {"a file replaced by a link to a copy of its bytes",
     [](const fs::path& hashtag_folder) {
       const fs::path copy = hashtag_folder.parent_path() / "copy.jpg";
       fs::copy_file(hashtag_folder / "alice_A2.jpg", copy, fs::copy_options::overwrite_existing);
       fs::remove(hashtag_folder / "alice_A2.jpg");
       fs::create_symlink(copy, hashtag_folder / "alice_A2.jpg");
     },
     {"alice_A2.jpg"}, {}, {}},
    {"a link the record does not hold",
     [](const fs::path& hashtag_folder) { fs::create_symlink("/etc/hostname", hashtag_folder / "link.jpg"); }, {}, {}, {"link.jpg"}},
    {"a link to a folder, never followed",
     [](const fs::path& hashtag_folder) { fs::create_directory_symlink(hashtag_folder.parent_path(), hashtag_folder / "album"); },
     {}, {}, {"album"}},
    // Where the file system keeps names of other letter case apart, as Linux's do, this is a
    // file of its own; where it folds them, it is the recorded file changed.
    {"a name in other letter case with other bytes",
     [](const fs::path& hashtag_folder) { std::ofstream(hashtag_folder / "ALICE_A1.JPG") << "planted"; }, {}, {}, {"ALICE_A1.JPG"}},
#else
    {"a name in other letter case with other bytes",
     [](const fs::path& hashtag_folder) { std::ofstream(hashtag_folder / "ALICE_A1.JPG") << "planted"; }, {"alice_A1.jpg"}, {}, {}},
#endif
    {"a planted folder", [](const fs::path& hashtag_folder) { fs::create_directory(hashtag_folder / "extras"); }, {}, {}, {"extras"}},
    {"names that only end as a run's temporary files do",
     [](const fs::path& hashtag_folder) {
       for (const char* name : {"notes.tmp", "clip.part", "alice_A1.jpg.part", "x.writing-.tmp"}) std::ofstream(hashtag_folder / name) << name;
     },
     {}, {}, {"alice_A1.jpg.part", "clip.part", "notes.tmp", "x.writing-.tmp"}},
    {"what a run leaves while it writes",
     [](const fs::path& hashtag_folder) {
       for (const char* name : {"alice_A9.jpg.0123abcd.part", "instagram_data.xlsx.writing-123.tmp", ".tagharvest-check-42.tmp"}) {
         std::ofstream(hashtag_folder / name) << name;
       }
     },
     {}, {}, {}},
};

class touched_collection : public collection_check_fixture, public ::testing::WithParamInterface<touched_case> {};

TEST_P(touched_collection, names_each_file_that_is_not_as_collected_and_never_repairs_it) {
  const touched_case& c = GetParam();
  const fs::path collection = at("images/#sunset");
  c.touch(collection);
  const auto before = file_bytes(collection / "alice_A2.jpg");
  const collection_check check = check_collection(root, "sunset");
  EXPECT_EQ(check.changed, c.changed);
  EXPECT_TRUE(check.unreadable.empty());
  EXPECT_EQ(check.missing, c.missing);
  EXPECT_EQ(check.extra, c.extra);
  EXPECT_EQ(check.matches(), c.changed.empty() && c.missing.empty() && c.extra.empty());
  EXPECT_EQ(file_bytes(collection / "alice_A2.jpg"), before) << "a damaged file stays as it is";
  const auto lines = check_lines(check, "sunset");
  ASSERT_FALSE(lines.empty());
  if (check.matches()) {
    EXPECT_EQ(check.as_collected, 5u);  // two pictures, a carousel's picture, its picture and video
    EXPECT_TRUE(lines.back().starts_with("#sunset: 5 files as collected")) << lines.back();
  } else {
    EXPECT_TRUE(lines.back().starts_with("#sunset does not match its record")) << lines.back();
    for (const auto& name : c.changed) EXPECT_EQ(lines.front(), "changed: " + name);
  }
}

INSTANTIATE_TEST_SUITE_P(verify, touched_collection, ::testing::ValuesIn(touched_cases),
                         [](const ::testing::TestParamInfo<touched_case>& each) {
                           std::string name = each.param.name;
                           for (char& letter : name) {
                             if (!std::isalnum(static_cast<unsigned char>(letter))) letter = '_';
                           }
                           return name;
                         });

TEST_F(collection_check_fixture, its_lines_name_the_folder_by_its_full_path_when_started_from_a_relative_one) {
  const fs::path started_in = fs::current_path();
  fs::current_path(root);
  const collection_check check = check_collection(".", "sunset");
  fs::current_path(started_in);
  EXPECT_TRUE(check.folder.is_absolute()) << check.folder;
  EXPECT_TRUE(fs::equivalent(check.folder, at("images/#sunset")));
  EXPECT_NE(check_lines(check, "sunset").back().find(utf8_from_path(check.folder)), std::string::npos);
}

TEST_F(collection_check_fixture, a_folder_without_a_collection_is_said_with_its_path) {
  const auto error = run_error_of([&] { check_collection(root, "beach"); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind(), error_kind::file_system);
  EXPECT_NE(std::string(error->what()).find("There is no collection of #beach to check in"), std::string::npos);
}

// Sets the checksum that the record keeps for `file_name`, as another program could.
void set_recorded_checksum(const fs::path& record, const std::string& file_name, const char* value) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(utf8_from_path(record).c_str(), &db), SQLITE_OK);
  sqlite3_stmt* update = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE saved_files SET sha256 = ? WHERE file_name = ?", -1, &update, nullptr), SQLITE_OK);
  if (value) {
    sqlite3_bind_text(update, 1, value, -1, SQLITE_TRANSIENT);
  } else {
    sqlite3_bind_null(update, 1);
  }
  sqlite3_bind_text(update, 2, file_name.c_str(), -1, SQLITE_TRANSIENT);
  EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
  EXPECT_EQ(sqlite3_changes(db), 1);
  sqlite3_finalize(update);
  sqlite3_close(db);
}

TEST_F(collection_check_fixture, a_checksum_kept_in_a_broken_form_fails_the_check_and_only_a_missing_one_means_none) {
  const fs::path record = file("tagharvest-record.sqlite");
  const std::string upper = "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF";
  const std::string stray = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdeg";
  const std::string short_one(63, 'a');
  struct {
    const char* name;
    const char* value;
    bool unreadable;
  } cases[] = {
      {"upper case, as PowerShell prints it", upper.c_str(), true},
      {"a letter that is no hexadecimal digit", stray.c_str(), true},
      {"63 digits", short_one.c_str(), true},
      {"empty", "", true},
      {"none kept", nullptr, false},
  };
  {
    std::ofstream changed(file("alice_A2.jpg"), std::ios::binary | std::ios::app);
    changed << "more bytes";
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set_recorded_checksum(record, "alice_A2.jpg", c.value);
    const collection_check check = check_collection(root, "sunset");
    const auto lines = check_lines(check, "sunset");
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    if (c.unreadable) {
      EXPECT_EQ(check.unreadable, std::vector<std::string>{"alice_A2.jpg"});
      EXPECT_FALSE(check.matches());
      EXPECT_NE(all.find("checksum unreadable: alice_A2.jpg"), std::string::npos) << all;
      EXPECT_EQ(all.find("saved before Tagharvest kept checksums"), std::string::npos) << all;
      EXPECT_TRUE(lines.back().starts_with("#sunset does not match its record")) << all;
    } else {
      EXPECT_TRUE(check.unreadable.empty());
      EXPECT_EQ(check.unknown, std::vector<std::string>{"alice_A2.jpg"});
      EXPECT_TRUE(check.matches()) << all;
      EXPECT_NE(all.find("1 file has no checksum in the record"), std::string::npos) << all;
    }
  }
}

TEST_F(collection_check_fixture, a_check_writes_nothing_into_the_folder_it_checks) {
  const fs::path collection = at("images/#sunset");
  fs::remove(collection / ".tagharvest.lock");  // as a copy that was never collected into
  std::map<std::string, std::optional<std::string>> before;
  for (const auto& entry : fs::directory_iterator(collection)) before[entry.path().filename().string()] = file_bytes(entry.path());
  EXPECT_TRUE(check_collection(root, "sunset").matches());
  std::map<std::string, std::optional<std::string>> after;
  for (const auto& entry : fs::directory_iterator(collection)) after[entry.path().filename().string()] = file_bytes(entry.path());
  EXPECT_EQ(after, before);
}

// The counts of the verdict and of the files without a checksum pick their plural forms, and
// the verdict names the unreadable checksums only when there are some.
TEST(check_lines, say_one_file_and_several_and_name_unreadable_checksums_only_when_there_are_some) {
  const auto with = [](std::size_t as_collected, std::vector<std::string> unknown, std::vector<std::string> unreadable) {
    collection_check check;
    check.folder = "/c/images/#sunset";
    check.as_collected = as_collected;
    check.unknown = std::move(unknown);
    check.unreadable = std::move(unreadable);
    return check;
  };
  const std::string unknown_tail =
      " no checksum in the record (saved before Tagharvest kept checksums, or found whole in the folder); only "
      "whether they are there was checked.";
  const struct {
    const char* name;
    collection_check check;
    std::vector<std::string> lines;
  } cases[] = {
      {"one file", with(1, {}, {}), {"#sunset: 1 file as collected, in /c/images/#sunset."}},
      {"several files", with(3, {}, {}), {"#sunset: 3 files as collected, in /c/images/#sunset."}},
      {"one without a checksum", with(2, {"a.jpg"}, {}),
       {"1 file has" + unknown_tail, "#sunset: 2 files as collected, in /c/images/#sunset."}},
      {"several without a checksum", with(0, {"a.jpg", "b.jpg"}, {}),
       {"2 files have" + unknown_tail, "#sunset: 0 files as collected, in /c/images/#sunset."}},
      {"an unreadable checksum", with(0, {}, {"a.jpg"}),
       {"checksum unreadable: a.jpg (the record holds something else in its place, so it cannot be shown to be as "
        "collected)",
        "#sunset does not match its record in /c/images/#sunset: 0 changed, 0 missing, 0 not in the record, 1 with a "
        "checksum unreadable."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(check_lines(c.check, "sunset"), c.lines);
  }
  collection_check missing = with(0, {}, {});
  missing.missing = {"b.jpg"};
  EXPECT_EQ(check_lines(missing, "sunset").back(),
            "#sunset does not match its record in /c/images/#sunset: 0 changed, 1 missing, 0 not in the record.");
}

}  // namespace
