// File names: the checks on a name, the clash forms, and the names a run's files get in a
// folder that holds other files.
#include "collect/files/file_names.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "support/fake_service.hpp"
#include "support/run_error_of.hpp"
#include "support/run_fixture.hpp"
#include "support/sheet_reader.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Each row pairs a name with the verdict it must get, and the same table holds on every platform:
// drive prefixes, backslashes, device names, wildcards and a trailing dot or space are refused on
// Linux too. A device name counts in either letter case and with or without an extension, as
// nul.jpg and COM1 show.
TEST(is_plain_file_name, takes_one_plain_name_of_a_folder_and_nothing_that_leads_elsewhere) {
  // The row _con.artist_Cx9.jpg must pass, because the part before its first dot is _con and not
  // con. The last two rows fix the length limit: 255 bytes pass and 256 do not.
  struct {
    std::string name;
    bool plain;
  } cases[] = {
      {"alice_Cx9.jpg", true},
      {"alice_Cx9-1f0e3dad.jpg", true},
      {"_con.artist_Cx9.jpg", true},
      {"caf\xC3\xA9 \xE6\x97\xA5.jpg", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../x.jpg", false},
      {"a/b.jpg", false},
      {"a\\b.jpg", false},
      {"/etc/passwd", false},
      {"C:x.jpg", false},
      {"C:\\Users\\x.jpg", false},
      {"nul.jpg", false},
      {"COM1", false},
      {"a.jpg.", false},
      {"a.jpg ", false},
      {"a\nb.jpg", false},
      {"a*b.jpg", false},
      {"\xFF\xFE.jpg", false},  // broken UTF-8
      {std::string(256, 'a'), false},
      {std::string(255, 'a'), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(is_plain_file_name(c.name), c.plain);
  }
}

// The clash form depends on nothing but its three arguments, so a later run can work out the same
// name again for the same item.
TEST(clash_name, is_the_same_for_the_same_file_of_a_post_and_differs_between_files) {
  const file_slot first{"Cx9", 1, "media"};
  EXPECT_EQ(clash_name("alice_Cx9_1.jpg", first, 1), clash_name("alice_Cx9_1.jpg", first, 1));
  // Just the middle value of the slot differs here, 1 against 2. Were it left out of the added
  // part, two items of one post would fall back to the same name.
  EXPECT_NE(clash_name("alice_Cx9_1.jpg", first, 1), clash_name("alice_Cx9_1.jpg", {"Cx9", 2, "media"}, 1));
  EXPECT_TRUE(clash_name("alice_Cx9_1.jpg", first, 1).starts_with("alice_Cx9_1-"));
  EXPECT_TRUE(clash_name("alice_Cx9_1.jpg", first, 1).ends_with(".jpg"));
  // The added part goes before the extension, and a third argument of 2 puts -2 right in front of
  // .jpg. That gives a further name to try when the first clash form is taken as well.
  EXPECT_TRUE(clash_name("alice_Cx9_1.jpg", first, 2).ends_with("-2.jpg"));
}

TEST(file_naming, a_recorded_name_that_is_not_plain_is_passed_over_with_a_log_line) {
  temp_folder folder;
  collection_record record(folder.path(), "sunset");
  // The recorded slot equals the one asked for below, so this entry is the one that matches. Its
  // name leads two folders up and must not be used.
  record.add({{"../../x.jpg", {"Cx9", 0, "media"}}});
  std::vector<std::string> lines;
  run_context context;
  // The view is copied into a string of its own, as the text behind it need not outlive the call.
  // The vector is captured by reference, so it is declared before the context that writes to it.
  context.log = [&](std::string_view line) { lines.emplace_back(line); };
  file_naming names(folder.path(), record, context);
  const chosen_name chosen = names.pick("alice_Cx9.jpg", {"Cx9", 0, "media"}, std::nullopt);
  EXPECT_EQ(chosen.name, "alice_Cx9.jpg");
  EXPECT_FALSE(chosen.complete);
  // Stops the test here if there is no line, since the next check reads the first one.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("passed over the file name ../../x.jpg"), std::string::npos) << lines[0];
}

// Two different items never share a file: each saved file holds the bytes of the item that its
// row names. The clash forms are fixed here, as files already saved carry them.
TEST_F(run_fixture, items_whose_names_clash_get_distinct_files_that_their_rows_name) {
  struct saved_as {
    std::string file;
    std::string media;  ///< the fake's address of the item's bytes
  };
  // In the first case owner a_b with code C and owner a with code b_C both come to a_b_C.jpg. The
  // earlier post keeps the plain name and the later one takes the clash form. Names that differ in
  // case alone count as a clash too, since some file systems would treat them as one file.
  struct {
    const char* name;
    std::vector<item_spec> posts;
    std::vector<saved_as> files;  ///< in row order
  } cases[] = {
      {"owner and code both hold an underscore",
       {{.code = "C", .user = "a_b"}, {.code = "b_C", .user = "a"}},
       {{"a_b_C.jpg", "/media/C.jpg"}, {"a_b_C-a563b843.jpg", "/media/b_C.jpg"}}},
      {"a multi-media post's item and a post of that name",
       {{.code = "X", .user = "u", .media_type = 8, .children = {1}}, {.code = "X_1", .user = "u"}},
       {{"u_X_1.jpg", "/media/X_child1.jpg"}, {"u_X_1-684e70bf.jpg", "/media/X_1.jpg"}}},
      {"codes that differ only in letter case",
       {{.code = "AbC", .user = "u"}, {.code = "abc", .user = "u"}},
       {{"u_AbC.jpg", "/media/AbC.jpg"}, {"u_abc-af68a90f.jpg", "/media/abc.jpg"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case keeps the files and the record of one case from changing the names
    // chosen in the next.
    temp_folder own_root;
    root = own_root.path();
    std::vector<json> items;
    for (const auto& post : c.posts) items.push_back(item(post));
    service.set_look_up(look_up_answer(items, ""));
    const auto result = run("sunset", std::to_string(c.posts.size()));
    EXPECT_EQ(result.files, c.files.size());
    for (const auto& file : c.files) {
      EXPECT_EQ(file_bytes(at("images/#sunset") / file.file), fake_service::media_bytes(file.media)) << file.file;
    }
    if (can_read_sheets) {
      const auto sheet = read_sheet(at("images/#sunset/instagram_data.xlsx"));
      // The heading row accounts for the extra one, so item i stands in row i + 1. The size is
      // asserted first because the loop indexes the rows.
      ASSERT_EQ(sheet.rows.size(), c.files.size() + 1);
      for (std::size_t i = 0; i < c.files.size(); ++i) EXPECT_EQ(sheet.rows[i + 1][0], c.files[i].file);
    }
  }
  SAY_SKIPPED_SHEET_CHECKS();
}

// The file is there before the first run and no record knows it, so its name counts as taken and
// the post is saved under its clash form.
TEST_F(run_fixture, a_file_that_is_not_the_items_own_is_left_as_it_is) {
  service.set_look_up(look_up_answer({item({.code = "P1", .user = "u"})}, ""));
  fs::create_directories(at("images/#sunset"));
  std::ofstream(at("images/#sunset/u_P1.jpg"), std::ios::binary) << "someone else's picture";
  run("sunset", "1");
  EXPECT_EQ(file_bytes(at("images/#sunset/u_P1.jpg")), "someone else's picture");
  EXPECT_EQ(file_bytes(at("images/#sunset/u_P1-0c9d0656.jpg")), fake_service::media_bytes("/media/P1.jpg"));
}

TEST_F(run_fixture, an_item_keeps_its_clash_form_in_later_runs_and_is_not_fetched_again) {
  service.set_look_up(look_up_answer({item({.code = "C", .user = "a_b"}), item({.code = "b_C", .user = "a"})}, ""));
  run("sunset", "2");
  // Only the second post now: its own name is free in this run, but the record knows the file
  // of that name as the first post's, and this post's file by its clash form.
  service.set_look_up(look_up_answer({item({.code = "b_C", .user = "a"})}, ""));
  const auto again = run("sunset", "1");
  EXPECT_EQ(again.files, 1u);
  // One request over both runs: the second run found the file complete and still counted it in its
  // files.
  EXPECT_EQ(service.count("/media/b_C.jpg"), 1);
  EXPECT_EQ(file_bytes(at("images/#sunset/a_b_C.jpg")), fake_service::media_bytes("/media/C.jpg"));
  SKIP_REST_WITHOUT_SHEET_READER();
  const auto sheet = read_sheet(at("images/#sunset/instagram_data.xlsx"));
  // A heading and one row: the sheet lists the posts of the latest run, not the first post saved
  // earlier.
  ASSERT_EQ(sheet.rows.size(), 2u);
  EXPECT_EQ(sheet.rows[1][0], "a_b_C-a563b843.jpg");
}

}  // namespace
