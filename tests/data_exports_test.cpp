// The CSV and JSON files beside the sheet: their fields, quoting, formula guard and the rows of
// the sheet they hold.
#include "collect/files/data_exports.hpp"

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

// 2026-01-01T00:00:00Z.
constexpr std::int64_t first_second_of_2026 = 1767225600;

// Reads CSV as Excel does: fields split by `separator` (a comma, or a semicolon where that is
// the region's list separator) outside quotes, a quote opening or closing a quoted stretch
// wherever it stands, "" inside quotes for a quote, records ended by CRLF.
std::vector<std::vector<std::string>> read_csv(const std::string& text, char separator = ',') {
  std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        records.back().back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        records.back().back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      records.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      records.emplace_back(1);
      ++i;
    } else {
      records.back().back() += c;  // a bare line break or quote would show up here
    }
  }
  if (records.back() == std::vector<std::string>(1)) records.pop_back();
  return records;
}

// Reads a CSV file as Excel does when double-clicked where the list separator is a semicolon:
// each line is split at every semicolon, inside quotes or not.
std::vector<std::vector<std::string>> read_as_excel_with_semicolons(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find("\r\n", start), text.size());
    std::vector<std::string> cells(1);
    for (const char c : text.substr(start, end - start)) {
      if (c == ';') {
        cells.emplace_back();
      } else {
        cells.back() += c;
      }
    }
    lines.push_back(std::move(cells));
    start = end + 2;
  }
  return lines;
}

// What Excel would run as a formula: a cell that begins, after any quotes it strips and white
// space, with = + - @ (or their fullwidth forms), or with a tab or a carriage return.
bool excel_runs_as_formula(std::string_view cell) {
  while (cell.starts_with('"')) cell.remove_prefix(1);
  if (cell.starts_with('\t') || cell.starts_with('\r')) return true;
  while (cell.starts_with(' ') || cell.starts_with("\xC2\xA0")) cell.remove_prefix(cell.starts_with(' ') ? 1 : 2);
  if (!cell.empty() && std::string_view("=+-@").find(cell.front()) != std::string_view::npos) return true;
  for (const std::string_view fullwidth : {"\uFF1D", "\uFF0B", "\uFF0D", "\uFF20"}) {
    if (cell.starts_with(fullwidth)) return true;
  }
  return false;
}

TEST(data_exports, csv_fields_never_split_or_run_as_formulas_whatever_the_list_separator) {
  struct {
    const char* value;
    const char* in_csv;  ///< as a reader of CSV reads it: a ' before what Excel would run
  } cases[] = {
      {"nice;=2*3;", "nice;'=2*3;"},
      {"a; +1; b", "a;' +1; b"},
      {"x;@cmd;-5;\xEF\xBC\x9D" "1", "x;'@cmd;'-5;'\xEF\xBC\x9D" "1"},
      {"x;\"=1\"", "x;'\"=1\""},  // a quote after the semicolon opens a quoted cell there
      {"x;\t=1", "x;'\t=1"},
      {"=1;=2", "'=1;'=2"},
      {"a;b; c;", "a;b; c;"},  // semicolons before text stay as they are
      {"=2*3", "'=2*3"},
      {"  =1+1", "'  =1+1"},
      {"\xC2\xA0=1+1", "'\xC2\xA0=1+1"},          // a no-break space first
      {"\xEF\xBC\x9D" "1+1", "'\xEF\xBC\x9D" "1+1"},   // fullwidth =
      {"\xEF\xBC\x8B" "1", "'\xEF\xBC\x8B" "1"},     // fullwidth +
      {"\xEF\xBC\x8D" "1", "'\xEF\xBC\x8D" "1"},     // fullwidth -
      {"\xEF\xBC\xA0" "cmd", "'\xEF\xBC\xA0" "cmd"},   // fullwidth @
      {"-5", "'-5"},
      {"\t=x", "'\t=x"},
      {"a \"b\", c, d", "a \"b\", c, d"},
      {"plain", "plain"},
  };
  std::vector<collected_post> posts;
  for (const auto& c : cases) {
    media_row row{"a.jpg", "alice", "https://x.test/alice/", "https://cdn.test/a.jpg", "https://x.test/p/A/embed/",
                  std::string(c.value), std::nullopt};
    posts.push_back({"A", "1", std::nullopt, {row}});
  }
  const std::string csv = csv_text(posts).substr(3);  // after the byte-order mark
  const auto by_comma = read_csv(csv, ',');
  const auto by_semicolon = read_as_excel_with_semicolons(csv);
  ASSERT_EQ(by_comma.size(), std::size(cases) + 1);
  ASSERT_EQ(by_semicolon.size(), std::size(cases) + 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].value);
    // A reader of CSV: seven cells, the caption whole, changed only by its guards.
    ASSERT_EQ(by_comma[i + 1].size(), 7u);
    EXPECT_EQ(by_comma[i + 1][5], cases[i].in_csv);
    // Excel split at every semicolon: the record begins with the file name, and no cell is a
    // formula.
    EXPECT_TRUE(by_semicolon[i + 1][0].starts_with("\"a.jpg\",")) << by_semicolon[i + 1][0];
    for (const auto& cell : by_semicolon[i + 1]) EXPECT_FALSE(excel_runs_as_formula(cell)) << cell;
  }
}

TEST_F(run_fixture, csv_and_json_hold_the_rows_of_the_sheet_with_awkward_text_intact) {
  const std::string awkward = "She said \"hi\", then left\nline two\n\xF0\x9F\x8C\x85 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D #sunset";
  service.set_look_up(look_up_answer(
      {item({.code = "Q1", .caption = awkward}), item({.code = "F2", .user = "bob", .caption = "=1+2 #x"}),
       item({.code = "N3", .no_user = true, .null_caption = true}),
       item({.code = "C4", .media_type = 8, .children = {1, 2}, .taken_at = first_second_of_2026})},
      ""));
  run_options o = options();
  o.exports = {true, true};
  run("sunset", "1");  // earlier files, replaced whole
  scrape_hashtag("sunset", "4", o, context());

  const auto csv = file_bytes(at("images/#sunset/instagram_data.csv"));
  ASSERT_TRUE(csv);
  ASSERT_TRUE(csv->starts_with("\xEF\xBB\xBF"));
  const auto records = read_csv(csv->substr(3));
  std::ifstream in(at("images/#sunset/instagram_data.json"));
  const json objects = json::parse(in);
  ASSERT_EQ(records.size(), 6u);  // the titles and five rows
  ASSERT_EQ(objects.size(), 5u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"Image Name", "Username", "Profile URL", "Media URL", "Embed URL",
                                                  "Caption", "Hashtags"}));
  const char* fields[] = {"image_name", "username", "profile_url", "media_url", "embed_url", "caption", "hashtags"};
  for (std::size_t row = 0; row < objects.size(); ++row) {
    ASSERT_EQ(records[row + 1].size(), 7u);
    for (std::size_t column = 0; column < 7; ++column) {
      const json& value = objects[row][fields[column]];
      const std::string text = value.is_null() ? "" : value.get<std::string>();
      // Excel would run a value that begins with "=" as a formula: the CSV shows it as text.
      EXPECT_EQ(records[row + 1][column], text.starts_with("=") ? "'" + text : text) << row << "," << column;
    }
  }
  EXPECT_EQ(objects[0]["caption"], awkward);
  EXPECT_EQ(objects[0]["taken_at"], "2021-10-16T22:45:08Z");
  EXPECT_FALSE(objects[0]["post_id"].get<std::string>().empty());
  EXPECT_EQ(objects[2]["username"], nullptr);
  EXPECT_EQ(objects[2]["caption"], nullptr);
  EXPECT_EQ(objects[3]["shortcode"], "C4");
  EXPECT_EQ(objects[4]["shortcode"], "C4");
  EXPECT_EQ(objects[4]["taken_at"], "2026-01-01T00:00:00Z");
  EXPECT_EQ(objects[4]["source"], "listing");  // an import's posts say "capture"
  EXPECT_TRUE(partial_files(at("images/#sunset")).empty());

  SKIP_REST_WITHOUT_SHEET_READER();
  const auto sheet = read_sheet(at("images/#sunset/instagram_data.xlsx"));
  ASSERT_EQ(sheet.rows.size(), records.size());
  for (std::size_t row = 1; row < sheet.rows.size(); ++row) {
    for (std::size_t column = 0; column < 7; ++column) {
      EXPECT_EQ(sheet.rows[row][column].value_or(""), objects[row - 1][fields[column]].is_null()
                                                          ? ""
                                                          : objects[row - 1][fields[column]].get<std::string>())
          << row << "," << column;
    }
  }
}

}  // namespace
