// Checking a collection against its record: untouched, a byte changed, a file gone, a file the
// record does not hold, a link in a file's place, and no collection at all.
#include "collect/run/verify.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "collect/base/utf8_path.hpp"
#include "support/fake_service.hpp"
#include "support/run_error_of.hpp"
#include "support/run_fixture.hpp"
#include "support/sheet_reader.hpp"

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

TEST_F(collection_check_fixture, names_each_file_that_is_not_as_collected_and_never_repairs_it) {
  struct {
    const char* name;
    void (*touch)(const fs::path& hashtag_folder);
    std::vector<std::string> changed, missing, extra;
  } cases[] = {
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
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path collection = at("images/#sunset");
    c.touch(collection);
    const auto before = file_bytes(collection / "alice_A2.jpg");
    const collection_check check = check_collection(root, "sunset");
    EXPECT_EQ(check.changed, c.changed);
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
    // Back as it was for the next case: what was touched goes, and is collected again.
    for (const char* touched : {"notes.txt", "link.jpg", "alice_A2.jpg", "alice_C3_2.mp4"}) fs::remove(collection / touched);
    scrape_hashtag("sunset", "3", options(), context());
  }
}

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

}  // namespace
