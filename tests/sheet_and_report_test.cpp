// What a run writes at its end: the sheet with the person's chance to clear its way, then the
// manifest and, when asked for, the report page.
#include "collect/run/sheet_and_report.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/files/checksums.hpp"
#include "collect/files/report_page.hpp"
#include "support/run_error_of.hpp"
#include "support/sheet_reader.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

std::vector<collected_post> two_posts() {
  auto row = [](const std::string& file, const std::string& owner) {
    return media_row{file, owner, "https://www.instagram.com/" + owner + "/", "https://scontent.cdninstagram.com/" + file,
                     "https://www.instagram.com/p/A1/embed/", "A photo #sunset", "sunset"};
  };
  return {{"A1", "1", 1634424308, {row("alice_A1.jpg", "alice")}},
          {"B2", "2", 1634424309, {row("bob_B2_1.jpg", "bob"), row("bob_B2_2.jpg", "bob")}}};
}

TEST(write_sheet, asks_the_person_while_the_sheet_is_held_and_says_what_is_lost_when_they_give_up) {
  struct {
    const char* name;
    int clear_at_ask;  ///< the ask at which the way is cleared; 0: never
    bool ask = true;   ///< whether a front end is there to ask
    int asks;
    const char* failure;  ///< the start of the run's failure; empty: the sheet is written
  } cases[] = {
      {"cleared at the second ask", 2, true, 2, ""},
      {"the person gives up", 0, true, 1, "This run's files are saved in "},
      {"nobody to ask", 0, false, 0, "Could not replace the spreadsheet"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_folder folder;
    const fs::path sheet = folder.path() / "instagram_data.xlsx";
    fs::create_directories(sheet / "held");  // as a sheet held open in another program refuses its replacement
    int asked = 0;
    run_context context;
    if (c.ask) {
      context.retry_sheet = [&](const run_error&) {
        if (++asked == c.clear_at_ask) fs::remove_all(sheet);
        return c.clear_at_ask != 0;
      };
    }
    const auto rows = rows_of(two_posts());
    const auto error = run_error_of([&] { write_sheet(sheet, rows, context); });
    EXPECT_EQ(asked, c.asks);
    if (*c.failure == '\0') {
      EXPECT_FALSE(error);
      EXPECT_TRUE(fs::is_regular_file(sheet));
      if (can_read_sheets) {
        EXPECT_EQ(read_sheet(sheet).rows.size(), 4u);  // the header and three rows
      }
    } else {
      ASSERT_TRUE(error);
      EXPECT_EQ(error->kind(), error_kind::file_system);
      EXPECT_TRUE(std::string(error->what()).starts_with(c.failure)) << error->what();
      EXPECT_TRUE(fs::is_directory(sheet / "held")) << "what held the sheet's place is left as it was";
    }
  }
  SAY_SKIPPED_SHEET_CHECKS();
}

TEST(write_manifest_and_report, writes_the_manifest_always_and_the_page_only_when_asked) {
  for (const bool with_report : {false, true}) {
    SCOPED_TRACE(with_report ? "with the report" : "without it");
    temp_folder folder;
    const auto posts = two_posts();
    const fs::path page = write_manifest_and_report({folder.path(), "sunset", posts, nullptr, with_report}, run_context{});
    EXPECT_TRUE(fs::is_regular_file(folder.path() / path_from_utf8(checksums_name)));
    EXPECT_EQ(fs::exists(folder.path() / path_from_utf8(report_page_name)), with_report);
    EXPECT_EQ(page, with_report ? folder.path() / path_from_utf8(report_page_name) : fs::path());
  }
}

}  // namespace
