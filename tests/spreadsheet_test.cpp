// The spreadsheet, read back with openpyxl.
#include "collect/files/spreadsheet.hpp"

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "support/sheet_reader.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;
using nlohmann::json;

// The order is that of the fields of media_row, and with seven titles the columns run from A to G,
// which the filter ranges below rely on.
const sheet_row header = {"Image Name", "Username", "Profile URL", "Media URL", "Embed URL", "Caption", "Hashtags"};

// The last row holds values that a spreadsheet program would gladly turn into something else:
// 00123 would lose its zeros, and a leading =, +, - or @ can start a formula. An absent optional
// has to come back as an empty cell, not as an empty or placeholder text.
TEST(write_spreadsheet, writes_titles_then_every_value_as_text_and_absent_values_empty) {
  temp_folder folder;
  const fs::path path = folder.path() / "instagram_data.xlsx";
  const std::vector<media_row> rows = {
      {"alice_Cx9.jpg", "alice", "https://www.instagram.com/alice/", "https://cdn/x.jpg",
       "https://www.instagram.com/p/Cx9/embed/", "=SUM(1,2)\nline two \xF0\x9F\x8C\x85", "sunset, beach"},
      {"_Cx8.jpg", std::nullopt, "https://www.instagram.com//", "https://cdn/y.jpg",
       "https://www.instagram.com/p/Cx8/embed/", std::nullopt, std::nullopt},
      {"bob_007.jpg", "bob", "p", "00123", "+1 555", "-5", "@user"},
  };
  write_spreadsheet(path, rows);

  // The writing above runs in any case; the checks from here on need the sheet reader and are
  // skipped without it.
  SKIP_REST_WITHOUT_SHEET_READER();
  const auto sheet = read_sheet(path);
  EXPECT_EQ(sheet.sheets, 1);
  ASSERT_EQ(sheet.rows.size(), 4u);
  EXPECT_EQ(sheet.rows[0], header);
  EXPECT_EQ(sheet.rows[1], (sheet_row{"alice_Cx9.jpg", "alice", "https://www.instagram.com/alice/", "https://cdn/x.jpg",
                                  "https://www.instagram.com/p/Cx9/embed/", "=SUM(1,2)\nline two \xF0\x9F\x8C\x85",
                                  "sunset, beach"}));
  EXPECT_EQ(sheet.rows[2], (sheet_row{"_Cx8.jpg", std::nullopt, "https://www.instagram.com//", "https://cdn/y.jpg",
                                  "https://www.instagram.com/p/Cx8/embed/", std::nullopt, std::nullopt}));
  EXPECT_EQ(sheet.rows[3], (sheet_row{"bob_007.jpg", "bob", "p", "00123", "+1 555", "-5", "@user"}));
  EXPECT_EQ(sheet.value_types, std::vector<std::string>{"str"});  // no numbers, no formulas
}

TEST(write_spreadsheet, no_rows_gives_the_header_alone) {
  temp_folder folder;
  const fs::path path = folder.path() / "instagram_data.xlsx";
  write_spreadsheet(path, {});
  SKIP_REST_WITHOUT_SHEET_READER();
  const auto sheet = read_sheet(path);
  ASSERT_EQ(sheet.rows.size(), 1u);
  EXPECT_EQ(sheet.rows[0], header);
  const auto look = read_sheet_look(path);  // styled as a sheet with rows
  EXPECT_EQ(look["header_bold"], nlohmann::json(std::vector<bool>(7, true)));
  EXPECT_EQ(look["freeze"], "A2");
  // Without data rows the filter still covers the header row, so its range ends at row 1.
  EXPECT_EQ(look["filter"], "A1:G1");
}

// The width openpyxl reads for a column, in whole characters (Excel stores a little padding).
int width_of(const nlohmann::json& look, std::size_t column) {
  // The cast drops the fraction, so a stored width such as 60.7 counts as 60 and the exact
  // comparison for the caption column holds.
  return static_cast<int>(look["widths"][column].get<double>());
}

TEST(write_spreadsheet, opens_ready_to_read_with_a_bold_frozen_header_a_filter_widths_and_links) {
  temp_folder folder;
  const fs::path path = folder.path() / "instagram_data.xlsx";
  write_spreadsheet(path, {{"alice_Cx9_1.jpg", "alice", "https://www.instagram.com/alice/",
                            "https://scontent.cdninstagram.com/v/t51/1_n.jpg?stp=dst&_nc_ht=x&oh=00_A",
                            "https://www.instagram.com/p/Cx9/embed/", "A long caption\nover two lines #sunset", "sunset"},
                           {"bob_Cy2.jpg", "bob", "https://www.instagram.com/bob/", "https://cdn/y.jpg",
                            "https://www.instagram.com/p/Cy2/embed/", std::nullopt, std::nullopt}});
  SKIP_REST_WITHOUT_SHEET_READER();
  const auto look = read_sheet_look(path);
  EXPECT_EQ(look["header_bold"], nlohmann::json(std::vector<bool>(7, true)));
  EXPECT_EQ(look["data_bold"], false);
  EXPECT_EQ(look["wrapped"], false);  // one row of normal height per file
  EXPECT_EQ(look["freeze"], "A2");
  // The range ends at the last data row: one header and two files make row 3.
  EXPECT_EQ(look["filter"], "A1:G3");
  // Names wide enough for typical values, links wider, the caption widest.
  EXPECT_GE(width_of(look, 0), 30);
  EXPECT_GE(width_of(look, 1), 16);
  // Columns 2 to 4 are the profile, media and embed addresses, C to E in the sheet.
  for (std::size_t link = 2; link <= 4; ++link) {
    EXPECT_GT(width_of(look, link), width_of(look, 0));
    EXPECT_LT(width_of(look, link), width_of(look, 5));
  }
  EXPECT_EQ(width_of(look, 5), 60);
  // Every address is a link to itself, and the values stay the addresses.
  ASSERT_EQ(look["links"].size(), 6u);
  for (const auto& [cell, link] : look["links"].items()) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(link[0], link[1]);
  }
  // The ampersands in the query have to survive the file's XML in both the link and the cell. D2
  // is the media address of the first data row, the same cell as rows[1][3] below, where index 0
  // is the header.
  EXPECT_EQ(look["links"]["D2"][1], "https://scontent.cdninstagram.com/v/t51/1_n.jpg?stp=dst&_nc_ht=x&oh=00_A");
  EXPECT_EQ(read_sheet(path).rows[1][3], "https://scontent.cdninstagram.com/v/t51/1_n.jpg?stp=dst&_nc_ht=x&oh=00_A");
}

TEST(write_spreadsheet, addresses_that_cannot_be_links_stay_plain_text) {
  temp_folder folder;
  const fs::path path = folder.path() / "instagram_data.xlsx";
  const std::string too_long = "https://cdn/" + std::string(2080, 'a');
  const std::string longest = "https://cdn/" + std::string(2079 - 12, 'b');
  // Excel reads "_x0041_" in a cell's text as "A"; a link's text would go out unescaped.
  const std::string escape_like = "https://cdn/a_x0041_.jpg";
  write_spreadsheet(path, {{"a.jpg", "a", "p", too_long, "https://x/?q=external:y", std::nullopt, std::nullopt},
                           {"b.jpg", "b", "https://cdn/with space", longest, "ftp://x/", std::nullopt, std::nullopt},
                           {"c.jpg", "c", "https://cdn/c/", escape_like, "https://cdn/p/c/", std::nullopt, std::nullopt}});
  SKIP_REST_WITHOUT_SHEET_READER();
  const auto look = read_sheet_look(path);
  // Rows count from 1 with the header first, so the first data row is row 2 and has no links at
  // all: "p" has no scheme, the media address is too long and the embed address contains
  // "external:". In row 3 the space and the ftp scheme rule out C and E. In row 4 only D is
  // missing, because of its escape-like text.
  EXPECT_EQ(look["links"], (nlohmann::json{{"D3", {longest, longest}},
                                           {"C4", {"https://cdn/c/", "https://cdn/c/"}},
                                           {"E4", {"https://cdn/p/c/", "https://cdn/p/c/"}}}));
  const auto sheet = read_sheet(path);
  ASSERT_EQ(sheet.rows.size(), 4u);
  // Losing the link must not cost the value: the full address stays in the cell, even at 2,092
  // characters.
  EXPECT_EQ(sheet.rows[1], (sheet_row{"a.jpg", "a", "p", too_long, "https://x/?q=external:y", std::nullopt, std::nullopt}));
  EXPECT_EQ(sheet.rows[2], (sheet_row{"b.jpg", "b", "https://cdn/with space", longest, "ftp://x/", std::nullopt, std::nullopt}));
  // Stored escaped, as in any cell: openpyxl shows the escape, Excel and LibreOffice the address.
  EXPECT_EQ(sheet.rows[3][3], "https://cdn/a_x005F_x0041_.jpg");
}

TEST(write_spreadsheet, links_beyond_excels_limit_per_sheet_stay_plain_text) {
  temp_folder folder;
  const fs::path path = folder.path() / "instagram_data.xlsx";
  // Three links a row: 21,844 rows hold 65,532 addresses, two more than a sheet's links.
  std::vector<media_row> rows;
  for (int i = 0; i < 21844; ++i) {
    const std::string n = std::to_string(i);
    rows.push_back({n + ".jpg", "u", "https://p/" + n, "https://m/" + n, "https://e/" + n, std::nullopt, std::nullopt});
  }
  write_spreadsheet(path, rows);
  SKIP_REST_WITHOUT_SHEET_READER();
  const auto links = read_link_cells(path);
  ASSERT_EQ(links.size(), 65530u);
  // Links are given out row by row and from left to right. The 21,843 rows before the last use
  // 65,529, so the last row gets one for its profile address in column C, and D and E stay text.
  EXPECT_EQ(links.back(), "C21845");
  const auto sheet = read_sheet(path);
  ASSERT_EQ(sheet.rows.size(), 21845u);
  EXPECT_EQ(sheet.rows[21844][3], "https://m/21843");
  EXPECT_EQ(sheet.rows[21844][4], "https://e/21843");
}

// The limit of three counts the header, so each worksheet takes two files and seven files need
// four worksheets, holding 2, 2, 2 and 1.
TEST(write_spreadsheet, rows_past_a_worksheets_limit_go_on_in_further_worksheets_of_the_same_look) {
  temp_folder folder;
  const fs::path path = folder.path() / "instagram_data.xlsx";
  std::vector<media_row> rows;
  for (int i = 1; i <= 7; ++i) {
    rows.push_back({"f" + std::to_string(i) + ".jpg", "alice", "https://x.test/alice/", "https://cdn.test/" + std::to_string(i),
                    "https://x.test/p/A/embed/", "c", std::nullopt});
  }
  write_spreadsheet(path, rows, 3);  // a lowered limit: the header and two rows a worksheet
  SKIP_REST_WITHOUT_SHEET_READER();
  const auto look = read_sheet_look(path);
  const auto& sheets = look["sheets"];
  ASSERT_EQ(sheets.size(), 4u);
  // The counter runs on across the worksheets, so a row lost, repeated or moved at a boundary
  // shows up as a wrong file name.
  int listed = 0;
  for (std::size_t number = 0; number < sheets.size(); ++number) {
    SCOPED_TRACE(number);
    const auto& sheet = sheets[number];
    EXPECT_EQ(sheet["name"], number == 0 ? std::string("Posts") : "Posts " + std::to_string(number + 1));
    // A worksheet is opened only when there is a row left for it, so even the last one has a
    // header and at least one file.
    ASSERT_GE(sheet["rows"].size(), 2u);
    EXPECT_LE(sheet["rows"].size(), 3u);
    for (std::size_t column = 0; column < header.size(); ++column) EXPECT_EQ(sheet["rows"][0][column], *header[column]);
    for (std::size_t row = 1; row < sheet["rows"].size(); ++row) {
      EXPECT_EQ(sheet["rows"][row][0], "f" + std::to_string(++listed) + ".jpg");  // in order, each once
    }
    EXPECT_EQ(sheet["header_bold"], json::array({true, true, true, true, true, true, true}));
    EXPECT_EQ(sheet["freeze"], "A2");
    // The range follows each worksheet's own length: A1:G3 for the full ones, A1:G2 for the last.
    EXPECT_EQ(sheet["filter"], "A1:G" + std::to_string(sheet["rows"].size()));
    EXPECT_EQ(sheet["widths"], sheets[0]["widths"]);
  }
  EXPECT_EQ(listed, 7);
}

// The writer does not create the folder it is given; a missing one is a file system error. The
// exception is caught by hand because both its kind and its text are checked.
TEST(write_spreadsheet, missing_folder_fails_and_creates_nothing) {
  temp_folder folder;
  const fs::path path = folder.path() / "#never" / "instagram_data.xlsx";
  try {
    write_spreadsheet(path, {});
    ADD_FAILURE() << "written";
  } catch (const run_error& error) {
    EXPECT_EQ(error.kind(), error_kind::file_system);
    EXPECT_NE(std::string(error.what()).find("does not exist"), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(folder.path() / "#never"));
  // The parent is still empty, so no temporary file was left beside the missing folder either.
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(write_spreadsheet, replaces_an_earlier_sheet_and_leaves_no_temporary_file) {
  temp_folder folder;
  const fs::path path = folder.path() / "instagram_data.xlsx";
  write_spreadsheet(path, {{"a.jpg", "a", "p", "m", "e", "c", "d"}});
  write_spreadsheet(path, {});
  // This is a plain condition and not the skipping macro, because the count of files below has to
  // be checked without a reader too.
  if (can_read_sheets) {
    EXPECT_EQ(read_sheet(path).rows.size(), 1u);
  }
  // The one entry is the sheet itself; a temporary file left behind would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
  SAY_SKIPPED_SHEET_CHECKS();
}

TEST(write_spreadsheet, failed_replace_keeps_the_earlier_file_whole) {
  temp_folder folder;
  // A folder in the file's place cannot be replaced by a file: the write must fail cleanly.
  const fs::path path = folder.path() / "instagram_data.xlsx";
  fs::create_directory(path);
  // The inner folder makes the outer one non-empty, so even fs::remove could not clear the place
  // for the new file.
  fs::create_directory(path / "inside");
  EXPECT_THROW(write_spreadsheet(path, {}), run_error);
  EXPECT_TRUE(fs::is_directory(path / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(cell_text, makes_any_text_safe_for_a_cell) {
  const std::string long_text(40000, 'a');
  const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
  std::string emojis;
  for (int i = 0; i < 20000; ++i) emojis += emoji;
  // Bytes that are not valid UTF-8 are replaced one for one by U+FFFD, so a three-byte surrogate
  // gives three of them, while a well-formed but forbidden character such as U+FFFE gives one.
  // Only _x followed by four hex digits and _ counts as an escape, so _x12_ stays as it is.
  struct case_t {
    const char* name;
    std::string in;
    std::string out;
  } cases[] = {
      {"plain", "caf\xC3\xA9 line\nbreak\ttab", "caf\xC3\xA9 line\nbreak\ttab"},
      {"control characters", std::string("a\x01" "b\x0B" "c\x1F" "d", 7), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\xEF\xBF\xBD" "d"},
      {"nul", std::string("a\0b", 3), "a\xEF\xBF\xBD" "b"},
      {"broken utf-8", "a\xFF\xC3(", "a\xEF\xBF\xBD\xEF\xBF\xBD("},
      {"non-characters", "a\xEF\xBF\xBE\xEF\xBF\xBF", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"overlong forms", "\xC0\x80|\xE0\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD|\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"truncated at the end", "ok\xF0\x9F\x98", "ok\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"valid multi-byte kept", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80\xEF\xBF\xBD", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80\xEF\xBF\xBD"},
      {"escape-like text", "see _x0041_ and _x12_", "see _x005F_x0041_ and _x12_"},
      {"too long", long_text, std::string(32766, 'a') + "\xE2\x80\xA6"},
      {"too long in emoji", emojis, [&] {
         // The limit of 32,767 counts UTF-16 units, not bytes or characters: 16,383 emoji take
         // 32,766 units and the ellipsis takes the last one.
         std::string cut;
         for (int i = 0; i < 16383; ++i) cut += emoji;
         return cut + "\xE2\x80\xA6";
       }()},
      {"exactly the limit", std::string(32767, 'b'), std::string(32767, 'b')},
      // Escaping lengthens the text: the limit holds for what is written, and an escape is
      // never cut in two.
      {"escape-like text up to the limit", std::string(32760, 'c') + "_x0041_", std::string(32760, 'c') + "\xE2\x80\xA6"},
      {"many escape-like texts", [] {
         std::string many;
         for (int i = 0; i < 4000; ++i) many += "_x0041_";
         return many;
       }(), [] {
         std::string cut;
         // Escaped, each text grows from 7 to 13 units. 2,520 of them take 32,760, which leaves 6
         // before the ellipsis, too few for the 7 units of the next _x005F_, so the text ends at a
         // whole one, below the limit.
         for (int i = 0; i < 2520; ++i) cut += "_x005F_x0041_";
         return cut + "\xE2\x80\xA6";
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cell_text(c.in), c.out);
  }
}

TEST(write_spreadsheet, awkward_text_still_gives_a_readable_file) {
  temp_folder folder;
  const fs::path path = folder.path() / "instagram_data.xlsx";
  // The explicit length of 13 carries the text past its NUL; built from the bare literal, the
  // string would stop there and the case would test nothing after it.
  write_spreadsheet(path, {{"a.jpg", std::nullopt, "p", "m", "e", std::string("bell\x07 and\0nul", 13) + std::string(40000, 'x'),
                            "\xFF"}});
  SKIP_REST_WITHOUT_SHEET_READER();
  const auto sheet = read_sheet(path);
  ASSERT_EQ(sheet.rows.size(), 2u);
  ASSERT_TRUE(sheet.rows[1][5]);
  EXPECT_TRUE(sheet.rows[1][5]->starts_with("bell\xEF\xBF\xBD and\xEF\xBF\xBDnul"));
  // An "x" before the ellipsis shows that the long tail was cut, after the control characters at
  // the start had been replaced.
  EXPECT_TRUE(sheet.rows[1][5]->ends_with("x\xE2\x80\xA6"));
  EXPECT_EQ(sheet.rows[1][6], "\xEF\xBF\xBD");
}

}  // namespace
