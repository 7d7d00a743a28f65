// The report page of a collected hashtag in Debian's Chromium, headless, driven through the
// DevTools protocol: its figures against the sheet's, a hostile caption that stays text, no
// request outside the folder, the hashtag filter, the chart's numbers, a group of identical files,
// a file gone, paging by the keyboard, a carousel's video, values that would turn the direction
// of the text around them, and the page in a language written from right to left.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "collect/files/report_page.hpp"
#include "support/fake_service.hpp"
#include "support/report_browser.hpp"
#include "support/run_fixture.hpp"
#include "support/wrapping_language.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

// 2026-01-01T12:00:00Z, and a day in seconds.
constexpr std::int64_t noon = 1767268800;
constexpr std::int64_t day_in_seconds = 86400;

// Each part tries a different way out of the caption: quotes for an attribute, </script> for the
// page's data, an img whose onerror would rename the document, and U+2028, a line separator. The
// closing #beach lets the same post take part in the hashtag filter.
const std::string hostile = "She said \"hi\" \xF0\x9F\x8C\x85 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D </script>"
                            "<img src=x onerror=\"document.title='pwned'\"> \xE2\x80\xA8 #beach";

class report_in_browser : public run_fixture {
 protected:
  // 61 posts over three days, on two pages of the listing: bob's A2 is alice's A1's picture
  // posted again, and every other post but the carousels carries #beach.
  void listing() {
    std::vector<json> first, second;
    json a1 = item({.code = "A1", .caption = hostile, .taken_at = noon});
    json a2 = item({.code = "A2", .user = "bob", .caption = "again #beach", .taken_at = noon});
    // Copying the whole picture entry makes both posts download the same image, so their saved
    // files have equal bytes and must end up in one group of duplicates.
    a2["image_versions2"] = a1["image_versions2"];
    first = {a1, a2, item({.code = "V3", .user = "carol", .caption = "a video #beach", .media_type = 2, .taken_at = noon + day_in_seconds})};
    // 57 posts here, the three above and the one below make 61. The remainder by 3 spreads these
    // 57 evenly, 19 to a day, so the three days hold 21, 20 and 20 posts with A1, A2, V3 and Z9
    // added.
    for (int i = 0; i < 57; ++i) {
      // True for 9, 19, 29, 39 and 49, which makes five carousels of two pictures each. Those
      // numbers are odd, so their captions carry #sea and they stay out of the #beach count.
      const bool carousel = i % 10 == 9;
      first.push_back(item({.code = "P" + std::to_string(i), .user = i % 3 ? "dan" : "erin",
                            .caption = i % 2 ? "odd #sea" : "even #beach", .media_type = carousel ? 8 : 1,
                            .children = carousel ? std::vector<int>{1, 1} : std::vector<int>{},
                            .taken_at = noon + (i % 3) * day_in_seconds}));
    }
    second = {item({.code = "Z9", .user = "zed", .caption = "last #beach", .taken_at = noon + 2 * day_in_seconds})};
    // The first answer names "p2" as the place to go on from, and the sections page is registered
    // under that same name. The empty string in the second answer ends the listing.
    service.set_look_up(look_up_answer(first, "p2"));
    service.set_sections_page("p2", sections_block(second, ""));
  }

  // The folder's name contains the '#' itself. In a file address it has to be written %23, which
  // the check of the page's requests relies on.
  fs::path collection() const { return at("images/#sunset"); }
};

TEST_F(report_in_browser, shows_what_the_sheet_lists_keeps_text_as_text_and_fetches_only_from_its_folder) {
  if (!can_drive_a_browser()) GTEST_SKIP() << "no Chromium here to show the page (under wine, or not installed)";
  listing();
  run_options o = options();
  o.only_new = true;
  o.exports.json = true;
  // Takes 60 of the 61 posts and leaves Z9 for the second run. With only_new set, that run passes
  // over the posts already collected.
  scrape_hashtag("sunset", "60", o, context());
  // Removed between the two runs, so the folder no longer holds a file that the first run
  // recorded. The page written by the second run must then name it among the missing ones.
  fs::remove(collection() / "dan_P4.jpg");      // moved away after the run
  scrape_hashtag("sunset", "1", o, context());  // the last post; the page is written anew
  const fs::path page = collection() / "tagharvest-report.html";
  ASSERT_TRUE(fs::exists(page));

  // Each step leaves one result at its own position, so the indexes used below follow this list: 8
  // is read after the key press at 7, and 10 after the click at 9. A step inserted in the middle
  // shifts every later index.
  const json steps = json::array({
      {{"wait_for", "document.querySelectorAll('#tiles li').length > 0"}},
      {{"eval", "[...document.querySelectorAll('.summary dd')].map(e => e.id + '=' + e.firstChild.textContent)"}},
      {{"eval", "[...document.querySelectorAll('#days-chart rect')].map(r => [r.dataset.day, Number(r.dataset.count)])"}},
      {{"eval", "document.title"}},
      {{"eval", "document.querySelector('li[data-file=\"alice_A1.jpg\"] .caption').textContent"}},
      {{"eval", "document.querySelectorAll('img[src=\"x\"]').length"}},
      {{"eval", "document.getElementById('page-number').textContent"}},
      {{"key", "ArrowRight"}},
      {{"eval", "[document.getElementById('page-number').textContent, location.hash]"}},
      {{"click", "button[data-tag=\"beach\"]"}},
      {{"eval", "[document.getElementById('tiles-status').textContent, location.hash, "
                "[...document.querySelectorAll('#tiles li')].map(t => t.dataset.file)]"}},
      {{"eval", "document.getElementById('duplicates').textContent"}},
      {{"eval", "document.getElementById('missing').textContent"}},
  });
  const json seen = drive_page(page, steps);
  // A discarded value means that driving the page gave no usable answer. Stopping here keeps the
  // checks below from indexing into it.
  ASSERT_FALSE(seen.is_discarded());
  const json& results = seen["results"];
  ASSERT_EQ(results.size(), steps.size());
  EXPECT_LT(results[0].get<double>(), 5000) << "the first tiles came";

  // What the JSON export lists is what the sheet lists: its rows are the files, its shortcodes
  // the posts, their times the days.
  std::ifstream in(collection() / "instagram_data.json");
  const json rows = json::parse(in);
  std::set<std::string> posts;
  std::map<std::string, int> per_day;
  std::size_t with_beach = 0;
  for (const auto& row : rows) {
    // A carousel has one row for each file, all with the same shortcode. insert() reports true
    // just for the first of them, so the post counts once for its day; the first ten characters of
    // the time are the date.
    if (posts.insert(row["shortcode"].get<std::string>()).second) ++per_day[row["taken_at"].get<std::string>().substr(0, 10)];
    // Counts rows, not posts, because the page's status line speaks of files. A row without
    // hashtags holds null, and reading that as a string would throw.
    if (!row["hashtags"].is_null() && row["hashtags"].get<std::string>().find("beach") != std::string::npos) ++with_beach;
  }
  const json figures = results[1];
  // The step returned strings such as "count-posts=61", made of the element's id and its first
  // child's text. The search looks for the whole string, so the order of the figures on the page
  // does not matter.
  EXPECT_NE(std::find(figures.begin(), figures.end(), "count-posts=" + std::to_string(posts.size())), figures.end()) << figures;
  EXPECT_NE(std::find(figures.begin(), figures.end(), "count-files=" + std::to_string(rows.size())), figures.end()) << figures;
  json expected_days = json::array();
  // The map keeps its dates sorted, and ISO dates sort by time, so this list has the same order as
  // bars drawn from the first day to the last.
  for (const auto& [date, count] : per_day) expected_days.push_back({date, count});
  EXPECT_EQ(results[2], expected_days);

  // The hostile caption is text: nothing of it ran or became an element.
  EXPECT_NE(results[3], "pwned");
  // textContent gives back the characters that a reader sees. Finding the tags in it shows that
  // the browser took them as text and not as elements.
  EXPECT_NE(results[4].get<std::string>().find("</script><img src=x onerror="), std::string::npos) << results[4];
  EXPECT_EQ(results[5], 0);

  // Paging by the keyboard, kept in the address.
  EXPECT_EQ(results[6], "Page 1 of 2");
  EXPECT_EQ(results[8][0], "Page 2 of 2");
  // The page number is in the fragment of the address. The later check finds "#tag=beach" alone
  // there, so choosing a hashtag has dropped the page number.
  EXPECT_EQ(results[8][1], "#page=2");

  // A hashtag filters the tiles, from the first page, and the address keeps it.
  EXPECT_EQ(results[10][0], std::to_string(with_beach) + " files shown of " + std::to_string(rows.size()));
  EXPECT_EQ(results[10][1], "#tag=beach");
  for (const auto& file : results[10][2]) {
    // Looks each shown tile up in the export by its file name, so the filter is judged by the
    // recorded hashtags and not by what the page says about itself.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const json& r) { return r["image_name"] == file; });
    ASSERT_NE(row, rows.end()) << file;
    EXPECT_NE((*row)["hashtags"].get<std::string>().find("beach"), std::string::npos) << file;
  }

  // The picture posted twice is one group; the file moved away is said.
  EXPECT_NE(results[11].get<std::string>().find("alice_A1.jpg"), std::string::npos) << results[11];
  EXPECT_NE(results[11].get<std::string>().find("bob_A2.jpg"), std::string::npos) << results[11];
  EXPECT_NE(results[12].get<std::string>().find("dan_P4.jpg"), std::string::npos) << results[12];

  // Every request stayed in the folder (the browser's own pictures of its controls are data).
  const std::string folder_address = "file://" + fs::canonical(collection()).parent_path().string() + "/%23sunset/";
  // Without a recorded request the loop below would have nothing to check and would pass
  // unnoticed.
  ASSERT_FALSE(seen["requests"].empty());
  for (const auto& request : seen["requests"]) {
    const std::string address = request;
    EXPECT_TRUE(address.starts_with(folder_address) || address.starts_with("data:")) << address;
  }
  // A browser reports what a page's Content Security Policy blocks on its console. No such message
  // means that the page's script, style and pictures all fit the policy it carries.
  for (const auto& message : seen["console"]) {
    EXPECT_EQ(message.get<std::string>().find("Content Security Policy"), std::string::npos) << message;
  }
}

TEST_F(report_in_browser, counts_and_shows_a_carousels_video_as_the_folder_holds_it) {
  if (!can_drive_a_browser()) GTEST_SKIP() << "no Chromium here to show the page (under wine, or not installed)";
  // The carousel's middle child has media type 2, a video, between two pictures. Its file is
  // expected as alice_C1_2.mp4, with the child's place in the name.
  service.set_look_up(look_up_answer({item({.code = "C1", .caption = "a carousel #beach", .media_type = 8,
                                            .children = {1, 2, 1}, .taken_at = noon}),
                                      item({.code = "P2", .user = "bob", .caption = "a photo", .taken_at = noon}),
                                      item({.code = "V3", .user = "carol", .caption = "a video", .media_type = 2,
                                            .taken_at = noon})},
                                     ""));
  scrape_hashtag("sunset", "3", options(), context());
  std::size_t pictures = 0, videos = 0;
  // The expected figures are counted from the folder itself, so they hold whatever number of
  // pictures was saved beside the videos. The two extensions leave out the report and the run's
  // other files.
  for (const auto& entry : fs::directory_iterator(collection())) {
    const std::string extension = entry.path().extension().string();
    pictures += extension == ".jpg";
    videos += extension == ".mp4";
  }
  // Makes sure that the carousel's video was saved at all. Otherwise the page and the folder could
  // agree on a count that lacks it.
  ASSERT_EQ(videos, 2u) << "the carousel's video beside its picture, and the video post's";
  // Setting a control's value from a script fires no event, so the last step dispatches an input
  // event itself to make the page apply the filter. The tiles are read right afterwards in the
  // same call.
  const json seen = drive_page(collection() / "tagharvest-report.html", json::array({
      {{"wait_for", "document.querySelectorAll('#tiles li').length > 0"}},
      {{"eval", "['count-files', 'count-pictures', 'count-videos'].map(id => document.getElementById(id).textContent)"}},
      {{"eval", "(() => { const kind = document.getElementById('filter-kind'); kind.value = 'videos';"
                " kind.dispatchEvent(new Event('input')); return [...document.querySelectorAll('#tiles li')]"
                ".map(t => [t.dataset.file, !!t.querySelector('button.play')]); })()"}},
  }));
  ASSERT_FALSE(seen.is_discarded());
  const json& results = seen["results"];
  EXPECT_EQ(results[1], json::array({std::to_string(pictures + videos), std::to_string(pictures), std::to_string(videos)}));
  // Both video tiles must have a play button, and the carousel's comes first, as its post does in
  // the listing.
  EXPECT_EQ(results[2], json::parse(R"([["alice_C1_2.mp4", true], ["carol_V3.mp4", true]])")) << results[2];
}

TEST_F(report_in_browser, a_right_to_left_override_in_a_value_leaves_the_text_around_it_in_its_order) {
  if (!can_drive_a_browser()) GTEST_SKIP() << "no Chromium here to show the page (under wine, or not installed)";
  const std::string override = "\xE2\x80\xAE";  // U+202E
  const fs::path page_folder = at("page");
  fs::create_directories(page_folder);
  // Just the file name and the owner vary from row to row. The other fields are fixed, so a change
  // in the order of the text can come only from these two.
  const auto row = [](std::string file, std::string owner) {
    return media_row{std::move(file), std::move(owner), "https://x.test/o/", "https://cdn.test/m", "https://x.test/p/A/embed/",
                     "caption", "sunset"};
  };
  report_contents contents;
  contents.hashtag = "sunset";
  // U+202E makes the characters after it run from right to left, so "gpj.exe" is drawn as
  // "exe.jpg". Unless each value is isolated, the turn also carries on into the brackets, commas
  // and names that follow it.
  contents.posts = {{"A1", "1", noon, {row("invoice" + override + "gpj.exe", "bad" + override + "owner"), row("zed.jpg", "bad" + override + "owner")}},
                    {"B2", "2", noon, {row("bob.jpg", "bob")}}};
  // No file is present, so each post appears in the missing list. The invoice and bob.jpg share a
  // digest and form the one group of duplicates; zed.jpg has no digest and stays out of it.
  contents.files = {{"invoice" + override + "gpj.exe", {false, std::nullopt, std::string(64, 'd')}},
                    {"zed.jpg", {false, std::nullopt, ""}},
                    {"bob.jpg", {false, std::nullopt, std::string(64, 'd')}}};
  write_report_page(page_folder, contents);
  // The left edge of each text, found in the element's text in turn, as the page lays it out:
  // in a line read from left to right, each must stand right of the one before.
  const std::string in_order =
      "((selector, texts) => { const line = document.querySelector(selector); const walker = document.createTreeWalker(line, "
      "NodeFilter.SHOW_TEXT); const nodes = []; let all = ''; for (let n; (n = walker.nextNode());) { nodes.push([n, all.length]);"
      " all += n.data; } let from = 0; return texts.map((text) => { const at = all.indexOf(text, from); from = at + 1;"
      " const [node, start] = nodes.filter(([n, s]) => s <= at).pop(); const range = document.createRange();"
      " range.setStart(node, at - start); range.setEnd(node, at - start + 1); return range.getBoundingClientRect().left; }); })";
  // The helper joins the line's text nodes into one string and searches each text from just after
  // the previous match. It then measures one character in the node that holds the match, so a word
  // split over several elements is still found.
  const json seen = drive_page(page_folder / "tagharvest-report.html", json::array({
      {{"wait_for", "document.querySelectorAll('#tiles li').length > 0"}},
      {{"eval", in_order + "('#missing > li', ['A1', ' (', 'bad', ')', ':', 'invoice', ',', 'zed'])"}},
      {{"eval", in_order + "('#duplicates li li', ['invoice', ' \u2014 ', 'bad', ',', 'A1'])"}},
  }));
  ASSERT_FALSE(seen.is_discarded());
  // Steps 1 and 2 are the missing list and the duplicates; step 0 is the wait and holds no
  // positions.
  for (std::size_t step : {1u, 2u}) {
    const json& lefts = seen["results"][step];
    SCOPED_TRACE(lefts.dump());
    ASSERT_GE(lefts.size(), 5u);
    // The comparison is strict. Two texts at the same left edge, or one drawn left of the text
    // before it, would mean that an override had reached outside its value.
    for (std::size_t i = 1; i < lefts.size(); ++i) EXPECT_GT(lefts[i].get<double>(), lefts[i - 1].get<double>()) << i;
  }
}

TEST_F(report_in_browser, draws_the_first_tiles_from_the_data_ahead_of_the_collections) {
  if (!can_drive_a_browser()) GTEST_SKIP() << "no Chromium here to show the page (under wine, or not installed)";
  const fs::path page_folder = at("page");
  fs::create_directories(page_folder);
  report_contents contents;
  contents.hashtag = "sunset";
  // 60 posts of one file each fill a first page of 48 tiles and leave 12 for a second. That way
  // the page count has to come from the total and not from the tiles at hand.
  for (int i = 0; i < 60; ++i) {
    const std::string name = "alice_P" + std::to_string(i) + ".jpg";
    contents.posts.push_back({"P" + std::to_string(i), std::to_string(i), noon + i,
                              {{name, "alice", "https://x.test/alice/", "https://cdn.test/m", "https://x.test/p/P/embed/",
                                "caption " + std::to_string(i), "sunset"}}});
    contents.files.emplace(name, report_file{false, std::nullopt, ""});
  }
  write_report_page(page_folder, contents);
  // The collection's data broken: what the sheet shows comes from the first page's data alone.
  const fs::path page = page_folder / "tagharvest-report.html";
  std::string html;
  {
    std::ifstream in(page, std::ios::binary);
    html.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string open = "id=\"collection\">";
  // Checks that the marker is there before its position is used to insert text into the page.
  ASSERT_NE(html.find(open), std::string::npos);
  // Text ahead of the JSON makes the whole block unreadable as data, while the element and the
  // page's script stay as they were. The policy's digests cover the script and the style, so this
  // edit does not stop the script from running.
  html.insert(html.find(open) + open.size(), "not data");
  // The temporary stream closes at the end of this statement, so the changed page is complete on
  // disk before the browser opens it.
  std::ofstream(page, std::ios::binary | std::ios::trunc) << html;
  const json seen = drive_page(page, json::array({
      {{"wait_for", "document.querySelectorAll('#tiles li').length > 0"}},
      {{"eval", "[document.getElementById('tiles-status').textContent, document.getElementById('page-number').textContent,"
                " [...document.querySelectorAll('#tiles li')].map(t => t.dataset.file + ' ' + t.querySelector('.caption').textContent)]"}},
  }));
  ASSERT_FALSE(seen.is_discarded());
  const json& shown = seen["results"][1];
  // The status already knows all 60 files although the collection cannot be read, so the total
  // must travel with the first page's data.
  EXPECT_EQ(shown[0], "60 files shown of 60");
  EXPECT_EQ(shown[1], "Page 1 of 2");
  ASSERT_EQ(shown[2].size(), 48u) << shown;
  // Checks the name, the caption and the order of each tile: the data for the first page must list
  // the files just as the posts were given.
  for (int i = 0; i < 48; ++i) EXPECT_EQ(shown[2][i], "alice_P" + std::to_string(i) + ".jpg caption " + std::to_string(i));
}

TEST_F(report_in_browser, in_a_language_the_scripts_words_and_numbers_are_the_languages_and_the_arrows_turn_its_way) {
  if (!can_drive_a_browser()) GTEST_SKIP() << "no Chromium here to show the page (under wine, or not installed)";
  const fs::path page_folder = at("page");
  fs::create_directories(page_folder);
  report_contents contents;
  contents.hashtag = "sunset";
  for (int i = 0; i < 60; ++i) {
    const std::string name = "alice_P" + std::to_string(i) + ".jpg";
    contents.posts.push_back({"P" + std::to_string(i), std::to_string(i), noon + i,
                              {{name, "alice", "https://x.test/alice/", "https://cdn.test/m", "https://x.test/p/P/embed/",
                                "caption " + std::to_string(i), "sunset"}}});
    // Every other file is present, so the page has to show its words both for files it can open
    // and for files that are gone.
    contents.files.emplace(name, report_file{i % 2 == 0, std::nullopt, ""});
  }
  contents.runs = {{noon, noon + 60, "", 60, 0, "done"}};
  {
    // The language is in use just while the page is written, and the browser opens the page after
    // this block. Whatever the script needs to say must therefore be stored in the page itself.
    const language_for_a_test persian(wrapping_language());
    write_report_page(page_folder, contents);
  }
  // Each text the page shows that is neither a value (an owner, a caption, a file's name, a UTC
  // time or a digest) nor between the language's « and », with letters in it.
  const std::string english_left =
      "(() => { const body = document.body.cloneNode(true);"
      " for (const e of body.querySelectorAll('bdi, time, .owner, .caption, .time, .digest, script, style')) e.remove();"
      " let depth = 0, left = ''; for (const c of body.textContent) { if (c === '\u00AB') depth++; else if (c === '\u00BB') depth--;"
      " else if (depth === 0) left += c; } const words = left.match(/\\S*[A-Za-z]\\S*/g) || [];"
      " for (const e of document.querySelectorAll('[aria-label]')) if (!e.getAttribute('aria-label').startsWith('\u00AB'))"
      " words.push(e.getAttribute('aria-label')); return words; })()";
  // Read three times below: at the start, after the arrow key, and inside the step that filters,
  // where the expression is placed after the event so that it sees the new state.
  const std::string status = "[document.getElementById('tiles-status').textContent, document.getElementById('page-number').textContent]";
  const json seen = drive_page(page_folder / "tagharvest-report.html", json::array({
      {{"wait_for", "document.querySelectorAll('#tiles li').length > 0 && document.querySelector('.local')"}},
      {{"eval", "[document.documentElement.lang, document.documentElement.dir, getComputedStyle(document.body).direction]"}},
      {{"eval", status}},
      {{"key", "ArrowLeft"}},
      {{"eval", status}},
      {{"eval", "(() => { const text = document.getElementById('filter-text'); text.value = 'caption 7';"
                " text.dispatchEvent(new Event('input')); return " + status + "; })()"}},
      {{"eval", english_left}},
      {{"eval", "document.querySelector('.local').textContent"}},
  }));
  ASSERT_FALSE(seen.is_discarded());
  const json& results = seen["results"];
  ASSERT_EQ(results.size(), 8u);
  // The third value is the direction the browser computed for the body, which shows that the dir
  // attribute really takes effect.
  EXPECT_EQ(results[1], json::array({"fa", "rtl", "rtl"}));
  const auto wrapped = [](const std::string& text) { return "\xC2\xAB" + text + "\xC2\xBB"; };
  // The counts in the language's digits, as Intl writes them for the page's language; the form
  // of one file is the singular.
  EXPECT_EQ(results[2], json::array({wrapped(persian_digits(60) + " files shown of " + persian_digits(60)),
                                     wrapped("Page " + persian_digits(1) + " of " + persian_digits(2))}));
  // In a page read from right to left the next page lies to the left, so ArrowLeft must go from
  // page 1 to page 2.
  EXPECT_EQ(results[4][1], wrapped("Page " + persian_digits(2) + " of " + persian_digits(2))) << "the left arrow turns forward";
  // "caption 7" fits one caption alone: the numbers end at 59, and "caption 17" does not contain
  // it. The result is 1 file of 60, and the view returns from page 2 to the first and only page.
  EXPECT_EQ(results[5], json::array({wrapped(persian_digits(1) + " file shown of " + persian_digits(60)),
                                     wrapped("Page " + persian_digits(1) + " of " + persian_digits(1))}));
  // The script removes the values from a copy of the body, so the shown page stays whole. It then
  // gathers characters outside « and » and keeps words with a Latin letter; aria labels are
  // checked apart, because they are not part of the text.
  EXPECT_TRUE(results[6].empty()) << results[6];
  const std::string local = results[7];
  EXPECT_TRUE(local.starts_with("\xC2\xAByour time: ")) << local;
  // Looks for the Persian digit one and no exact time, because the rest of the text depends on the
  // time zone of the machine that runs the browser.
  EXPECT_NE(local.find("\xDB\xB1"), std::string::npos) << "the local time in the language's digits: " << local;
}

}  // namespace
