// The report page as text: what came from the service or the folder is text in it, never
// markup, its policy lets only its own script and style run, and its figures are the
// collection's. The page in a real browser is report_browser_test's.
#include "collect/files/report_page.hpp"

#include <algorithm>
#include <fstream>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "collect/base/run_error.hpp"
#include "collect/base/sha256.hpp"
#include "collect/base/text.hpp"
#include "support/page_text.hpp"
#include "support/temp_files.hpp"
#include "support/wrapping_language.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

// The owner fills its own field and is also part of the address after it, so it is copied here
// while the other arguments are moved.
media_row row_of(std::string file, std::string owner, std::string caption, std::string tags) {
  return {std::move(file), owner, "https://x.test/" + owner + "/", "https://cdn.test/m", "https://x.test/p/A/embed/",
          std::move(caption), std::move(tags)};
}

// The shared small collection: a picture of 10 bytes that is present, and a video that is gone and
// has neither size nor digest, posted two days apart. Many tests below rely on these figures, such
// as "10 bytes" and the one missing file, so a change here reaches all of them.
report_contents contents_with(std::string caption) {
  report_contents contents;
  contents.hashtag = "sunset";
  contents.posts = {{"A1", "1", 1767225600, {row_of("alice_A1.jpg", "alice", caption, "sunset, beach")}},
                    {"B2", "2", 1767225600 + 86400 * 2, {row_of("bob_B2.mp4", "bob", "plain", "beach")}}};
  contents.files = {{"alice_A1.jpg", {true, 10, std::string(64, 'a')}}, {"bob_B2.mp4", {false, std::nullopt, ""}}};
  contents.written_at = 1767300000;
  return contents;
}

// The page's HTML, without the collection's data for its script.
std::string html_of(const std::string& page) { return page.substr(0, page.find("<script type=\"application/json\"")); }

// The collection's data that the page carries for its script, read as JSON.
nlohmann::json data_of(const std::string& page, std::string_view id = "collection") {
  // The marker fixes the order of the attributes, type and then id, so the page has to write its
  // data elements in just this form to be found.
  const std::string open = "<script type=\"application/json\" id=\"" + std::string(id) + "\">";
  const std::size_t start = page.find(open) + open.size();
  // The first </script> after the marker is the end of the block, because values in it have their
  // '<' escaped. With exceptions turned off, text that is not JSON comes back as a discarded
  // value, which the callers check.
  return nlohmann::json::parse(page.substr(start, page.find("</script>", start) - start), nullptr, false);
}

TEST(json_in_script, keeps_a_value_from_ending_or_changing_its_script_element) {
  struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"plain", "\"plain\""},
      {"</script><script>alert(1)</script>", "\"\\u003c/script\\u003e\\u003cscript\\u003ealert(1)\\u003c/script\\u003e\""},
      {"<!-- x", "\"\\u003c!-- x\""},
      {"a \"quote\" and \\", "\"a \\\"quote\\\" and \\\\\""},
      {"line\nbreak\ttab", "\"line\\u000abreak\\u0009tab\""},
      {"sep\xE2\x80\xA8" "and\xE2\x80\xA9", "\"sep\\u2028and\\u2029\""},
      {"a & b", "\"a \\u0026 b\""},
      {"\xF0\x9F\x8C\x85 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\"\xF0\x9F\x8C\x85 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\""},
      {"broken \xFF", "\"broken \xEF\xBF\xBD\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(json_in_script(c.text), c.json);
  }
}

TEST(json_in_script_within, bounds_the_escaped_form_and_cuts_between_characters_and_escapes) {
  const std::string emoji = "\xF0\x9F\x8C\x85";
  struct {
    std::string text;
    std::size_t max_bytes;
    std::string json;
    bool whole;
  } cases[] = {
      {"plain", 5, "\"plain\"", true},
      {"plain!", 5, "\"plain\"", false},
      {"<<<", 12, "\"\\u003c\\u003c\"", false},  // a third escape would not fit whole
      {"<<<", 17, "\"\\u003c\\u003c\"", false},
      {"<<<", 18, "\"\\u003c\\u003c\\u003c\"", true},
      {"ab" + emoji, 5, "\"ab\"", false},  // the emoji's four bytes are not cut
      {"ab" + emoji, 6, "\"ab" + emoji + "\"", true},
      {std::string(3000, '<'), 2000, "", false},
      // Cut inside a run of bytes that stand as they are, and at an escape or a character after one.
      {"abcdef", 3, "\"abc\"", false},
      {"abc<def", 8, "\"abc\"", false},
      {"ab\xE2\x80\xA8" "cd", 8, "\"ab\\u2028\"", false},
      {"h\xC3\xA9llo", 2, "\"h\"", false},
      {"h\xC3\xA9llo", 6, "\"h\xC3\xA9llo\"", true},
      {"<h\xC3\xA9llo", 8, "\"\\u003ch\"", false},
      {"<" + emoji + emoji, 9, "\"\\u003c\"", false},
      // Broken UTF-8 inside a run: each byte of it U+FFFD, which is never cut either.
      {"a\xFF" "b", 3, "\"a\"", false},
      {"a\xFF" "b", 5, "\"a\xEF\xBF\xBD" "b\"", true},
      {"ab\xE2\x82", 8, "\"ab\xEF\xBF\xBD\xEF\xBF\xBD\"", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20) + " within " + std::to_string(c.max_bytes));
    const escaped_text escaped = json_in_script_within(c.text, c.max_bytes);
    // An empty expected text marks the row where the exact result is not spelled out. The general
    // checks below still apply to it: 3,000 '<' within 2,000 bytes leaves room for at most 333
    // escapes, or 1,998 bytes.
    if (!c.json.empty()) {
      EXPECT_EQ(escaped.text, c.json);
    }
    // The two extra bytes are the quotes around the string, which the limit does not count.
    EXPECT_LE(escaped.text.size(), c.max_bytes + 2);
    EXPECT_EQ(escaped.whole, c.whole);
    // A cut through an escape or a character would leave a string that does not parse, so this
    // holds for every row whatever its expected text.
    EXPECT_FALSE(nlohmann::json::parse(escaped.text, nullptr, false).is_discarded()) << escaped.text;
  }
  // "a&lt;b" takes 6 bytes and "&amp;" would need 5 more, which is over 8, so the text ends before
  // the ampersand. No quotes are added in the HTML form.
  const escaped_text html = html_text_within("a<b&c", 8);
  EXPECT_EQ(html.text, "a&lt;b");
  EXPECT_FALSE(html.whole);
  const escaped_text cafe = html_text_within("caf\xC3\xA9 & co", 6);
  // The accented letter takes two bytes, so the word and its space fill the limit of 6 exactly.
  // The ampersand that follows no longer fits.
  EXPECT_EQ(cafe.text, "caf\xC3\xA9 ");
  EXPECT_FALSE(cafe.whole);
}

TEST(html_text, escapes_what_markup_would_read) {
  // html_text also escapes both kinds of quote, which lets its result stand inside an attribute.
  // html_content, checked below, leaves them as they are and so fits the text of an element alone.
  EXPECT_EQ(html_text("<img src=x onerror=\"a('b')\"> & co"), "&lt;img src=x onerror=&quot;a(&#39;b&#39;)&quot;&gt; &amp; co");
  // The page's own sentences, as the text of an element: their quotes stand as written.
  EXPECT_EQ(html_content("<b> & the folder's \"record\""), "&lt;b&gt; &amp; the folder's \"record\"");
}

TEST(report_page_html, a_hostile_caption_is_only_ever_text_and_only_the_pages_own_script_may_run) {
  const std::string hostile = "<img src=x onerror=alert(1)></script><script>alert(2)</script>";
  const std::string page = report_page_html(contents_with(hostile));
  // Searches the whole page, data blocks included: the caption's tag may appear nowhere in raw
  // form. The check two lines on finds its escaped form, so the caption was kept and not dropped.
  EXPECT_EQ(page.find("<img src=x"), std::string::npos);
  EXPECT_EQ(page.find("alert(2)</script>"), std::string::npos);
  EXPECT_NE(page.find("\\u003cimg src=x onerror=alert(1)\\u003e"), std::string::npos);
  // Exactly one script element that runs, the page's own; the others are data.
  const std::string_view data_open = "<script type=\"application/json\" ";
  std::size_t scripts = 0, data_islands = 0;
  // Counts every opening script tag, then takes away those that begin as a JSON data block. A
  // caption that managed to open a script of its own would raise the difference above one.
  for (std::size_t at = page.find("<script"); at != std::string::npos; at = page.find("<script", at + 1)) {
    ++scripts;
    data_islands += page.compare(at, data_open.size(), data_open) == 0;
  }
  EXPECT_EQ(scripts - data_islands, 1u);
  EXPECT_EQ(data_islands, 3u);  // the script's words, the first tiles, the collection
  // The policy names the digests of the style and the script that the page holds.
  const auto between = [&](std::string_view open, std::string_view close) {
    const std::size_t start = page.find(open) + open.size();
    return page.substr(start, page.find(close, start) - start);
  };
  const auto policy_digest = [](std::string_view body) {
    // A policy names a script or style by the base64 of its SHA-256, while the hash class gives
    // hex, hence the conversion. The browser hashes the exact text between the tags, so one
    // changed space there would block the script.
    sha256 digest;
    digest.add(body);
    return "'sha256-" + base64_of_hex(digest.hex()) + "'";
  };
  // The policy's own words use single quotes, so the next double quote is the end of the
  // attribute.
  const std::string policy = between("http-equiv=\"Content-Security-Policy\" content=\"", "\"");
  EXPECT_TRUE(policy.starts_with("default-src 'none';")) << policy;
  // The digest must come straight after the directive's name, so it is the first source that the
  // directive lists.
  EXPECT_NE(policy.find("script-src " + policy_digest(between("<script>", "</script>"))), std::string::npos) << policy;
  EXPECT_NE(policy.find("style-src " + policy_digest(between("<style>", "</style>"))), std::string::npos) << policy;
  // Rules out sources such as 'unsafe-inline', which would let an inline script run without a
  // matching digest.
  EXPECT_EQ(policy.find("unsafe"), std::string::npos) << policy;
  EXPECT_EQ(policy.find("http"), std::string::npos) << "nothing may come from the network: " << policy;
}

TEST(report_page_html, counts_the_collection_and_its_days_and_lists_what_is_gone) {
  // Cuts the page before its first data block, so a figure or name that stood just in the script's
  // JSON could not satisfy the checks below.
  const std::string page = html_of(report_page_html(contents_with("A photo #sunset #beach")));
  EXPECT_EQ(text_of(page, "count-posts"), "2");
  EXPECT_EQ(text_of(page, "count-files"), "2");
  EXPECT_EQ(text_of(page, "count-pictures"), "1");
  // The video is counted although its file is gone: the counts follow the collected rows, while
  // the size below adds up just the 10 bytes that are known.
  EXPECT_EQ(text_of(page, "count-videos"), "1");
  EXPECT_EQ(text_of(page, "count-size"), "10 bytes");
  // The chart of the days (drawn as report_chart_test shows).
  EXPECT_EQ(texts_in(page, "days-table", "tr"), (std::vector<std::string>{"Day | Posts", "2026-01-01 | 1", "2026-01-03 | 1"}));
  // The hashtags that come with #sunset, without #sunset itself, and the owners, each a filter
  // that the page's script finds by its data-tag or data-owner.
  EXPECT_EQ(texts_in(page, "tags", "li"), (std::vector<std::string>{"#beach 2"}));
  EXPECT_NE(page.find("data-tag=\"beach\""), std::string::npos);
  EXPECT_EQ(page.find("data-tag=\"sunset\""), std::string::npos);
  EXPECT_EQ(texts_in(page, "owners", "li"), (std::vector<std::string>{"alice 1", "bob 1"}));
  EXPECT_NE(page.find("data-owner=\"bob\""), std::string::npos);
  EXPECT_EQ(texts_in(page, "missing", "li"), (std::vector<std::string>{"B2 (bob): bob_B2.mp4"}));
}

TEST(report_page_html, groups_the_files_that_are_the_same_bytes_under_several_posts) {
  report_contents contents = contents_with("x");
  // Equal digests are what makes two files copies of each other. Names, owners and kinds play no
  // part, so a .jpg and a .mp4 with the same digest belong together.
  contents.files["bob_B2.mp4"] = {true, 10, std::string(64, 'a')};  // the same digest as alice_A1.jpg
  const std::vector<std::string> groups = texts_in(html_of(report_page_html(contents)), "duplicates", "li");
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_NE(groups[0].find("alice_A1.jpg"), std::string::npos) << groups[0];
  EXPECT_NE(groups[0].find("bob_B2.mp4"), std::string::npos) << groups[0];
}

TEST(report_page_html, links_in_its_lists_only_the_plain_files_that_are_in_the_folder) {
  temp_folder root;
  const fs::path folder = root.path() / "images" / "#sunset";
  fs::create_directories(folder);
  std::ofstream(folder / "alice_A1.jpg", std::ios::binary) << "same bytes";
  std::ofstream(root.path() / "outside.jpg", std::ios::binary) << "private";
  fs::create_directory(folder / "folder.jpg");
  struct {
    std::string name;
    bool linked;
  } cases[] = {
      {"alice_A1.jpg", true},
      {"bob_B2.jpg", false},  // deleted since it was saved
#ifndef _WIN32
      {"carol_C3.jpg", false},  // replaced by a link to a file outside the folder
#endif
  };
#ifndef _WIN32
  fs::create_symlink(root.path() / "outside.jpg", folder / "carol_C3.jpg");
#endif
  report_contents contents;
  contents.hashtag = "sunset";
  std::vector<saved_file> recorded;
  for (const auto& c : cases) {
    // The case's file name supplies the post: "alice_A1.jpg" gives the code A1, the two characters
    // after the underscore, and the owner alice, the part before it.
    const std::string code = c.name.substr(c.name.find('_') + 1, 2);
    contents.posts.push_back({code, "1", std::nullopt, {row_of(c.name, c.name.substr(0, c.name.find('_')), "", "")}});
    // One digest for every case puts them all into a single group. What differs between them is
    // then just what stands on the disk under each name.
    recorded.push_back({c.name, {code, 0, "media"}, 10, std::string(64, 'b')});  // all saved as the same bytes
  }
  // Goes through report_files instead of setting the flags by hand, so whether a name is linked
  // depends on a real look into the folder.
  contents.files = report_files(folder, contents.posts, recorded);
  const std::string page = html_of(report_page_html(contents));
  const std::vector<std::string> groups = texts_in(page, "duplicates", "li");
  ASSERT_EQ(groups.size(), 1u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(groups[0].find(c.name), std::string::npos) << "the group names it";
    // data-file is the hook of a link that opens the file. The group still names a file that is
    // gone or replaced, but without the hook.
    EXPECT_EQ(page.find("data-file=\"" + c.name + "\"") != std::string::npos, c.linked);
  }
}

TEST(report_page_html, isolates_every_value_from_outside_so_that_none_turns_the_text_around_it) {
  const std::string override = "\xE2\x80\xAE";  // U+202E, right-to-left override
  report_contents contents;
  contents.hashtag = "sun" + override + "set";
  media_row row = row_of("invoice" + override + "gpj.exe", "bad" + override + "owner", "cap" + override + "tion",
                         "sunset, be" + override + "ach");
  // Both posts start from the same row, and the next line gives the second its own file name. The
  // two files share a digest and the first is not present, so the names show up in the duplicates
  // and in the missing list.
  contents.posts = {{"A" + override + "1", "1", 1767225600, {row}}, {"B2", "2", 1767225600, {row}}};
  contents.posts[1].rows[0].file_name = "bob" + override + "B2.jpg";
  contents.files = {{row.file_name, {false, std::nullopt, std::string(64, 'c')}},
                    {"bob" + override + "B2.jpg", {true, 1, std::string(64, 'c')}}};
  contents.runs = {{1767225600, 1767225700, "only " + override + "new", 1, 0, "All " + override + "done"}};
  const std::string page = report_page_html(contents);
  const std::string html = html_of(page);
  // The title element holds text alone: there the hashtag stands between isolate characters.
  const std::size_t title = html.find("<title>");
  EXPECT_NE(html.find("#\u2068sun" + override + "set\u2069", title), std::string::npos);
  // Counts the places checked, so that a page which left the values out cannot pass with a loop
  // that found nothing.
  std::size_t overrides = 0;
  for (std::size_t at = html.find(override, html.find("</title>")); at != std::string::npos; at = html.find(override, at + 1)) {
    // When the nearest '<' before the override comes later than the nearest '>', the position is
    // inside a tag. Text there is an attribute's value and does not take part in the order of the
    // line.
    if (html.rfind('<', at) != std::string::npos && html.rfind('<', at) > html.rfind('>', at)) continue;  // an attribute
    ++overrides;
    const std::size_t opened = html.rfind("<bdi>", at), closed_before = html.rfind("</bdi>", at);
    SCOPED_TRACE(html.substr(opened == std::string::npos ? 0 : opened, at - opened + 40));
    ASSERT_NE(opened, std::string::npos);
    // The nearest <bdi> before the value must still be open. If its closing tag already came
    // between them, the value would stand outside the isolation.
    EXPECT_TRUE(closed_before == std::string::npos || closed_before < opened);
    // The element must also close before another one opens. After the last <bdi> of the page the
    // second search gives npos, the largest value, so the comparison still holds.
    EXPECT_LT(html.find("</bdi>", at), html.find("<bdi>", at));
  }
  // The hashtag twice, the owner in its list, the two groups and the missing files, the options
  // and the outcome: every one of them.
  EXPECT_GE(overrides, 10u);
}

TEST(report_page_html, counts_and_shows_the_video_saved_beside_a_pictures_item) {
  temp_folder folder;
  // Each file contains its own name, which is 14 bytes long in all three cases. That is where the
  // expected total of 42 bytes comes from.
  for (const char* name : {"alice_C1_1.jpg", "alice_C1_2.jpg", "alice_C1_2.mp4"}) {
    std::ofstream(folder.path() / name, std::ios::binary) << name;
  }
  report_contents contents;
  contents.hashtag = "sunset";
  // The post has rows for the two pictures alone. The video is known just from the record below,
  // where it shares code and number with the second picture and has "video" as its part.
  contents.posts = {{"C1", "1", 1767225600, {row_of("alice_C1_1.jpg", "alice", "", ""), row_of("alice_C1_2.jpg", "alice", "", "")}}};
  const std::vector<saved_file> recorded = {{"alice_C1_1.jpg", {"C1", 1, "media"}, 14, std::string(64, '1')},
                                            {"alice_C1_2.jpg", {"C1", 2, "media"}, 14, std::string(64, '2')},
                                            {"alice_C1_2.mp4", {"C1", 2, "video"}, 14, std::string(64, '3')}};
  contents.files = report_files(folder.path(), contents.posts, recorded);
  // Although no row names the video, report_files must add an entry for it, since the page takes
  // its counts and its size from these entries.
  ASSERT_TRUE(contents.files.contains("alice_C1_2.mp4"));
  EXPECT_TRUE(contents.files.at("alice_C1_2.mp4").present);
  const std::string page = report_page_html(contents);
  // As the folder holds them: three files, two pictures, one video.
  EXPECT_EQ(text_of(html_of(page), "count-files"), "3");
  EXPECT_EQ(text_of(html_of(page), "count-pictures"), "2");
  EXPECT_EQ(text_of(html_of(page), "count-videos"), "1");
  EXPECT_EQ(text_of(html_of(page), "count-size"), "42 bytes");
  // The video has its tile, a video's, after its item's picture.
  const nlohmann::json data = data_of(page);
  ASSERT_FALSE(data.is_discarded());
  ASSERT_EQ(data["files"].size(), 3u);
  EXPECT_EQ(data["files"][2], (nlohmann::json{{"n", "alice_C1_2.mp4"}, {"p", 0}, {"v", 1}, {"m", 0}}));
  // Gone, it is said to be gone.
  fs::remove(folder.path() / "alice_C1_2.mp4");
  // The presence of a file is noted when report_files runs, so it has to look at the folder again
  // before a new page can show the video as missing.
  contents.files = report_files(folder.path(), contents.posts, recorded);
  EXPECT_EQ(texts_in(html_of(report_page_html(contents)), "missing", "li"),
            (std::vector<std::string>{"C1 (alice): alice_C1_2.mp4"}));
}

TEST(report_page_html, lists_the_latest_runs_and_says_how_many_earlier_ones_the_record_holds) {
  struct {
    std::size_t runs;
    std::size_t rows;
    const char* count;
    const char* left_out;
  } cases[] = {{1, 1, "1", nullptr},
               {100, 100, "100", nullptr},
               {101, 100, "101", "The latest 100 runs of 101; the 1 earlier run is in the folder's record."},
               {3650, 100, "3,650", "The latest 100 runs of 3,650; the 3,550 earlier runs are in the folder's record."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.runs);
    report_contents contents = contents_with("x");
    for (std::size_t i = 0; i < c.runs; ++i) {
      // The runs are added oldest first, a day apart, and each carries its number in its options,
      // so the last row shows which runs were kept.
      contents.runs.push_back({1700000000 + 86400 * static_cast<std::int64_t>(i), 0, "run " + std::to_string(i), 1, 0, "done"});
    }
    const std::string page = html_of(report_page_html(contents));
    const std::vector<std::string> rows = texts_in(page, "runs", "tr");  // the heading's, then one a run
    // One more than the runs shown, for the heading. Beyond 100 runs the table stops growing, so
    // both 101 and 3,650 runs give 101 rows.
    ASSERT_EQ(rows.size(), c.rows + 1);
    // The newest run must stand at the bottom: of 3,650 runs it is "run 3649". Dropping the wrong
    // end of the list would fail here even though the number of rows is right.
    EXPECT_NE(rows.back().find(" | run " + std::to_string(c.runs - 1) + " | "), std::string::npos) << "the latest last: " << rows.back();
    EXPECT_EQ(text_of(page, "count-runs"), c.count);
    // Up to 100 runs the element must be absent and not just empty, which is why nullptr turns
    // into an empty optional.
    EXPECT_EQ(text_of(page, "runs-left-out"), c.left_out ? std::optional<std::string>(c.left_out) : std::nullopt);
  }
}

TEST(report_page_html, carries_the_first_page_of_tiles_ahead_of_the_collection_as_the_collection_has_them) {
  // A post without files and posts of three files: the first page's 48 files end inside a post.
  report_contents contents;
  contents.hashtag = "sunset";
  // A post without files at index 0 makes a shift visible. If the first page's data left it out,
  // each later post would move down by one and the files would point to the wrong posts.
  contents.posts.push_back({"E0", "0", 1767225600, {}});
  for (int i = 1; i <= 30; ++i) {
    collected_post post{"P" + std::to_string(i), std::to_string(i), 1767225600 + i, {}};
    for (int f = 1; f <= 3; ++f) {
      const std::string name = "alice_P" + std::to_string(i) + "_" + std::to_string(f) + ".jpg";
      post.rows.push_back(row_of(name, "alice", "caption " + std::to_string(i), "beach"));
      contents.files.emplace(name, report_file{i % 2 == 0, 10, ""});
    }
    contents.posts.push_back(std::move(post));
  }
  const std::string page = report_page_html(contents);
  // Both blocks are read from the same page, so the short list can be compared with the full one
  // entry by entry.
  const nlohmann::json all = data_of(page), first = data_of(page, "first-tiles");
  ASSERT_FALSE(first.is_discarded());
  ASSERT_FALSE(all.is_discarded());
  EXPECT_LT(page.find("id=\"first-tiles\""), page.find("<script>")) << "ahead of the page's script";
  EXPECT_LT(page.find("<script>"), page.find("id=\"collection\"")) << "the script runs before the collection is read";
  // The total is that of the whole collection, 90 files here, and not the number of files carried
  // in the short list.
  EXPECT_EQ(first["total"], all["files"].size());
  ASSERT_GE(first["files"].size(), 48u);
  ASSERT_LT(first["files"].size(), 48u + 3u) << "the posts of the first page alone";
  for (std::size_t i = 0; i < first["files"].size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(first["files"][i], all["files"][i]);
    const std::size_t post = first["files"][i]["p"];
    // A file refers to its post by index, and that same index must be valid in both lists. The
    // script can then use either block without renumbering.
    EXPECT_EQ(first["posts"][post], all["posts"][post]);
  }
  // Null holds the place, so index 1 is still P1 without the data of a post that has nothing to
  // show.
  EXPECT_TRUE(first["posts"][0].is_null()) << "the post without files keeps its place";
}

TEST(report_page_html, stays_within_its_bound_whatever_the_captions_hold_and_says_what_it_cut) {
  struct {
    const char* name;
    std::string caption;
    std::size_t posts;
  } cases[] = {
      {"a few posts of 2,000 '<'", std::string(2000, '<'), 20},
      {"a few posts of emoji", [] { std::string s; for (int i = 0; i < 700; ++i) s += "\xF0\x9F\x8C\x85"; return s; }(), 20},
      {"20,000 posts of 2,000 '<'", std::string(2000, '<'), 20000},
      {"20,000 posts of 2,000 letters", std::string(2000, 'a'), 20000},
  };
  // The captions reach the limits in different ways. 2,000 '<' escape to 12,000 bytes and 700
  // emoji take 2,800, so each is cut on its own. 2,000 letters fit the limit of one caption
  // exactly, and just the sum over 20,000 posts forces a cut.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    report_contents contents;
    contents.hashtag = "sunset";
    for (std::size_t i = 0; i < c.posts; ++i) {
      const std::string name = "alice_P" + std::to_string(i) + ".jpg";
      contents.posts.push_back({"P" + std::to_string(i), "1", 1767225600, {row_of(name, "alice", c.caption, "")}});
      contents.files.emplace(name, report_file{true, 10, ""});
    }
    const std::string page = report_page_html(contents);
    EXPECT_LE(page.size(), max_report_page_bytes);
    // Replacing broken UTF-8 changes nothing here, which shows that no caption was cut in the
    // middle of a character.
    EXPECT_EQ(valid_utf8(page), page) << "no character is cut";
    const nlohmann::json data = data_of(page);
    ASSERT_FALSE(data.is_discarded()) << "no escape is cut";
    ASSERT_EQ(data["posts"].size(), c.posts) << "every post is on the contact sheet";
    for (const auto& post : data["posts"]) {
      const std::string caption = post["cap"];
      // 2,000 bytes of escaped text and the two quotes around it are the most that one caption may
      // take.
      ASSERT_LE(json_in_script(caption).size(), 2002u);
      // A shortened caption must be a plain beginning of the original, with nothing added or
      // replaced at the cut.
      ASSERT_TRUE(c.caption.starts_with(caption));
    }
    EXPECT_NE(page.find("id=\"captions-left-out\""), std::string::npos) << "the page says that captions are cut";
  }
}

TEST(report_page_html, writes_a_size_in_its_largest_unit_rounded_as_before) {
  // Units go up by 1,000. 999,999 bytes would round to 1000.0 KB and so move on to 1.0 MB, while
  // TB is the last unit and grows to 1,234.6. 1.25 lies exactly halfway and rounds to the even
  // 1.2; 1.35 is stored slightly above half and gives 1.4.
  const struct {
    std::uint64_t bytes;
    const char* shown;
  } cases[] = {
      {0, "0 bytes"},       {1, "1 byte"},        {999, "999 bytes"},   {1000, "1.0 KB"},
      {1250, "1.2 KB"},     {1350, "1.4 KB"},     {18800, "18.8 KB"},   {999999, "1.0 MB"},
      {1500000, "1.5 MB"},  {3210000000, "3.2 GB"}, {7000000000000, "7.0 TB"}, {1234567890123456, "1,234.6 TB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    report_contents contents = contents_with("x");
    // The other file of the collection has no size, so the total on the page is this number alone.
    contents.files["alice_A1.jpg"].size = c.bytes;
    EXPECT_EQ(text_of(html_of(report_page_html(contents)), "count-size"), c.shown);
  }
}

// The page's own texts with a language in use: each of them between « and » (wrapping_language).
class report_page_in_a_language : public ::testing::Test {
 protected:
  // Held as a member so that the language is in use before a test's body starts and lasts as long
  // as the fixture. The plain TEST cases of this file still get English.
  language_for_a_test language_in_use{wrapping_language()};
};

// What the HTML shows as text that is neither a value (a <bdi>, a <time>, a digest) nor the text
// of the language in use (between « and »): each such run of text, with letters in it.
std::vector<std::string> english_left(std::string_view html) {
  // Walks through the HTML once and collects text while both counters are zero, so an element that
  // holds a value and a translated run can follow each other in any order.
  std::vector<std::string> left;
  std::string text;
  int skipped = 0;  // inside elements whose text is a value
  int wrapped = 0;  // inside « »
  bool in_digest = false;
  const auto flush = [&] {
    // Runs without a Latin letter are dropped. Digits, punctuation and spaces between translated
    // texts are therefore no finding.
    if (std::any_of(text.begin(), text.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); })) {
      left.push_back(text);
    }
    text.clear();
  };
  for (std::size_t i = 0; i < html.size();) {
    if (html[i] == '<') {
      const std::size_t close = html.find('>', i);
      const std::string_view tag = html.substr(i, close - i + 1);
      // Compared by their beginnings because these tags may carry attributes, as a <time> can.
      // Closing tags have none and are compared whole.
      if (tag.starts_with("<bdi") || tag.starts_with("<time") || tag.starts_with("<style")) ++skipped;
      if (tag == "</bdi>" || tag == "</time>" || tag == "</style>") --skipped;
      // A digest's start, the one span of the page with a span of its own nowhere inside.
      if (tag == "<span class=\"digest\">") in_digest = true, ++skipped;
      // The first </span> after a digest's start ends it. The flag keeps the closing tags of other
      // spans from lowering the counter.
      if (tag == "</span>" && in_digest) in_digest = false, --skipped;
      // Every tag ends the current run, so texts of neighbouring elements are reported one by one
      // and not as a single long string.
      flush();
      i = close + 1;
      continue;
    }
    // Each mark is two bytes in UTF-8, and both begin with the same one, so two bytes are compared
    // and then skipped together.
    if (html.compare(i, 2, "\xC2\xAB") == 0) {
      ++wrapped;
      i += 2;
      continue;
    }
    if (html.compare(i, 2, "\xC2\xBB") == 0) {
      --wrapped;
      i += 2;
      continue;
    }
    if (skipped == 0 && wrapped == 0) text += html[i];
    ++i;
  }
  // Text after the last tag has no tag behind it to end its run, so it is added here.
  flush();
  return left;
}

TEST_F(report_page_in_a_language, says_every_text_of_its_own_in_the_language_and_names_it_and_its_direction) {
  report_contents contents = contents_with("A photo #sunset #beach");
  // A digest on a file that is not present puts the same name into two lists, the missing files
  // and the group with alice's picture.
  contents.files["bob_B2.mp4"] = {false, std::nullopt, std::string(64, 'a')};  // the same file as alice's, and gone
  contents.posts.push_back({"C3", "3", std::nullopt, {row_of("carol_C3.jpg", "carol", "no time", "sunset")}});
  contents.files["carol_C3.jpg"] = {true, 1500, ""};
  // 101 runs are one more than the table shows, which brings up the sentence about earlier runs.
  // The first run has no options, so that wording comes into the record too.
  for (int i = 0; i < 101; ++i) contents.runs.push_back({1767225600 + i, 1767225660 + i, i ? "only new posts" : "", 1, 0, "done"});
  const std::string page = report_page_html(contents);
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"fa\" dir=\"rtl\">")) << page.substr(0, 60);
  const std::string html = html_of(page);
  // Every line that has something to say here says it: the missing files, the group, the runs
  // left out, the post without a time.
  for (const char* id : {"id=\"missing\"", "id=\"duplicates\"", "id=\"runs-left-out\"", "id=\"days-chart\""}) {
    EXPECT_NE(html.find(id), std::string::npos) << id;
  }
  // The scan covers what html_of keeps, from the title onward. The script's own words lie in a
  // data block outside it and are checked further down.
  const std::vector<std::string> left = english_left(html.substr(html.find("<title>")));
  EXPECT_TRUE(left.empty()) << ::testing::PrintToString(left);
  EXPECT_EQ(html.find("{{"), std::string::npos) << "a text of the contact sheet without its translation";
  // Texts in attributes too, and the numbers in the language's digits.
  for (std::size_t at = html.find("aria-label=\""); at != std::string::npos; at = html.find("aria-label=\"", at + 1)) {
    // 12 is the length of aria-label=" including its quote, so the comparison looks at the first
    // two bytes of the label itself.
    EXPECT_EQ(html.compare(at + 12, 2, "\xC2\xAB"), 0) << html.substr(at, 40);
  }
  EXPECT_EQ(text_of(html, "count-posts"), persian_digits(3));
  // 10 bytes of alice's and 1,500 of carol's make 1,510, shown as 1.5 KB. The file that is gone
  // has no size to add.
  EXPECT_EQ(text_of(html, "count-size"), "\xC2\xAB" + persian_digits(1) + "." + persian_digits(5) + " KB\xC2\xBB");
  EXPECT_NE(html.find("\xC2\xAB" + persian_digits(1) + " post has no time.\xC2\xBB"), std::string::npos);
  // The script's words: each the language's, and the count's forms with the count's place marked.
  const nlohmann::json words = data_of(page, "words");
  ASSERT_TRUE(words.is_object()) << words;
  for (const char* key : {"gone", "play", "playFile", "noOwner", "fromCapture", "fromListing", "fileLink", "postLink",
                          "pageOf", "yourTime"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(words[key].is_string());
    const std::string word = words[key];
    EXPECT_TRUE(word.starts_with("\xC2\xAB") && word.ends_with("\xC2\xBB")) << word;
  }
  // The places of the numbers stay marked as %1 and %2, so the script can fill them in when the
  // page is turned.
  EXPECT_EQ(words["pageOf"], "\xC2\xABPage %1 of %2\xC2\xBB");
  ASSERT_TRUE(words["shown"].is_array());
  std::map<int, std::string> forms;
  // The forms come as pairs of a count and its wording. A map makes them easy to ask for by count,
  // and a count that is absent gives an empty string, which fails the comparison.
  for (const auto& pair : words["shown"]) forms[pair[0].get<int>()] = pair[1].get<std::string>();
  EXPECT_EQ(forms[1], "\xC2\xAB%n file shown of %1\xC2\xBB");
  EXPECT_EQ(forms[21], "\xC2\xAB%n files shown of %1\xC2\xBB") << "21's digits, not the 1 of its end nor of %1";
  EXPECT_EQ(forms[1000000], "\xC2\xAB%n files shown of %1\xC2\xBB");
}

TEST(report_page_html, without_a_language_names_english_and_gives_the_script_its_english_words) {
  const std::string page = report_page_html(contents_with("x"));
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"en\"><head>")) << page.substr(0, 60);
  EXPECT_EQ(text_of(html_of(page), "tiles-title"), "Contact sheet");
  const nlohmann::json words = data_of(page, "words");
  EXPECT_EQ(words["gone"], "Not in the folder");
  // Each pair is a count and the form it takes: 1 has the singular and 2 the plural.
  EXPECT_EQ(words["shown"][0], (nlohmann::json{1, "%n file shown of %1"}));
  EXPECT_EQ(words["shown"][1], (nlohmann::json{2, "%n files shown of %1"}));
}

TEST(report_files, looks_only_at_plain_files_of_the_folder_whatever_the_record_names) {
  temp_folder root;
  const fs::path folder = root.path() / "images" / "#sunset";
  fs::create_directories(folder);
  std::ofstream(folder / "alice_A1.jpg", std::ios::binary) << "0123456789";
  std::ofstream(root.path() / "outside.jpg", std::ios::binary) << "private";
  fs::create_directory(folder / "folder.jpg");
  struct {
    std::string name;
    bool present;
  } cases[] = {
      {"alice_A1.jpg", true},
      {"gone.jpg", false},
      {"folder.jpg", false},
      {"../../outside.jpg", false},
      {(root.path() / "outside.jpg").string(), false},
#ifndef _WIN32
      {"link.jpg", false},
#endif
  };
#ifndef _WIN32
  fs::create_symlink(root.path() / "outside.jpg", folder / "link.jpg");
#endif
  // Each case's name serves both as the post's file and as the recorded file, so a path that leads
  // out of the folder reaches report_files from both sides.
  std::vector<collected_post> posts;
  std::vector<saved_file> recorded;
  for (const auto& c : cases) {
    posts.push_back({c.name, "1", std::nullopt, {row_of(c.name, "alice", "", "")}});
    saved_file file;
    file.file_name = c.name;
    file.slot.shortcode = c.name;
    file.slot.part = "media";
    // Differs on purpose from the 10 bytes on disk. The check of the size below can then tell a
    // value read from the folder from one copied out of the record.
    file.size = 1;
    file.sha256 = std::string(64, 'a');
    recorded.push_back(std::move(file));
  }
  const auto files = report_files(folder, posts, recorded);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Even a name that is never found gets an entry, so the page can list it as missing.
    ASSERT_TRUE(files.contains(c.name));
    const report_file& file = files.at(c.name);
    EXPECT_EQ(file.present, c.present);
    // A size is given for a present file alone. The link leads to a real file of 7 bytes, and the
    // entry still has none, because links are not followed.
    EXPECT_EQ(file.size, c.present ? std::optional<std::uint64_t>(10) : std::nullopt);
    // A name that is no plain file of the folder takes no digest, so it joins no group of copies.
    EXPECT_EQ(file.sha256.empty(), c.name.find_first_of("/\\") != std::string::npos);
  }
}

TEST(report_files, looks_at_every_file_of_a_large_collection_and_its_videos_alike) {
  // Enough files that they are looked at on two threads, each kind of file in both halves.
  temp_folder folder;
  std::vector<collected_post> posts;
  std::vector<saved_file> recorded;
  // The test for 7 comes first, so 0 and 77 are missing although 11 divides them too. 11 is the
  // first link, and 1 is a plain file.
  const auto kind = [](int i) { return i % 7 == 0 ? "missing" : i % 11 == 0 ? "link" : "plain"; };
  for (int i = 0; i < 1500; ++i) {
    const std::string code = "P" + std::to_string(i);
    const std::string picture = "alice_" + code + ".jpg", video = "alice_" + code + ".mp4";
    const std::string k = kind(i);
#ifdef _WIN32
    if (k == "link") continue;
#endif
    // The picture is as many bytes long as its number, so an entry that took its result from
    // another post would show the wrong size.
    if (k == "plain") std::ofstream(folder.path() / picture, std::ios::binary) << std::string(static_cast<std::size_t>(i), 'x');
    // The target, alice_P1.jpg, is written in the second round, well before the first link at 11.
    // Each link therefore leads to an existing file and has to be refused for being a link.
    if (k == "link") fs::create_symlink(folder.path() / "alice_P1.jpg", folder.path() / picture);
    // Written for missing and linked pictures as well, and one byte longer than the picture would
    // be, so the two files of a post cannot be mistaken for each other.
    std::ofstream(folder.path() / video, std::ios::binary) << std::string(static_cast<std::size_t>(i + 1), 'v');
    posts.push_back({code, "1", std::nullopt, {row_of(picture, "alice", "", "")}});
    recorded.push_back({picture, {code, 1, "media"}, std::nullopt, std::string(64, 'a')});
    recorded.push_back({video, {code, 1, "video"}, std::nullopt, std::string(64, 'b')});
  }
  const auto files = report_files(folder.path(), posts, recorded);
  // One entry for the picture and one for the video of each post, counted from the posts because
  // links are left out on Windows.
  ASSERT_EQ(files.size(), 2 * posts.size());
  for (const auto& post : posts) {
    const int i = std::stoi(post.shortcode.substr(1));
    SCOPED_TRACE(post.shortcode);
    const report_file& picture = files.at(post.rows[0].file_name);
    EXPECT_EQ(picture.present, std::string(kind(i)) == "plain");
    EXPECT_EQ(picture.size, picture.present ? std::optional<std::uint64_t>(i) : std::nullopt);
    // The recorded digest stays even where the picture is missing or is a link; just the size and
    // the presence depend on the folder.
    EXPECT_EQ(picture.sha256, std::string(64, 'a'));
    // The picture's entry names the video that was recorded for the same code and number, and
    // through that name the video's own entry is found.
    ASSERT_EQ(picture.video, "alice_" + post.shortcode + ".mp4");
    const report_file& video = files.at(picture.video);
    EXPECT_TRUE(video.present);
    EXPECT_EQ(video.size, std::optional<std::uint64_t>(i + 1));
    EXPECT_EQ(video.sha256, std::string(64, 'b'));
  }
}

TEST(write_report_page, a_page_that_cannot_be_written_leaves_what_stood_there_whole) {
  temp_folder folder;
  const fs::path page = folder.path() / "tagharvest-report.html";
  // A directory with something in it cannot be replaced by a file, which forces the write to fail
  // at its last step on any platform.
  fs::create_directories(page / "inside");  // in the page's place: it cannot be replaced
  EXPECT_THROW(write_report_page(folder.path(), contents_with("x")), run_error);
  EXPECT_TRUE(fs::is_directory(page / "inside"));
  // The directory is the one entry left, so the failed attempt has removed whatever it wrote
  // beside the page.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
  fs::remove_all(page);
  // With the obstacle gone the same call succeeds, so the failure above came from what stood there
  // and not from the contents.
  write_report_page(folder.path(), contents_with("x"));
  EXPECT_TRUE(file_bytes(page)->starts_with("<!DOCTYPE html>"));
}

}  // namespace
