// The report page as text: what came from the service or the folder is text in it, never
// markup, its policy lets only its own script and style run, and its figures are the
// collection's. The page in a real browser is report_browser_test's.
#include "collect/files/report_page.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "collect/base/sha256.hpp"
#include "support/sheet_reader.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

media_row row_of(std::string file, std::string owner, std::string caption, std::string tags) {
  return {std::move(file), owner, "https://x.test/" + owner + "/", "https://cdn.test/m", "https://x.test/p/A/embed/",
          std::move(caption), std::move(tags)};
}

report_contents contents_with(std::string caption) {
  report_contents contents;
  contents.hashtag = "sunset";
  contents.posts = {{"A1", "1", 1767225600, {row_of("alice_A1.jpg", "alice", caption, "sunset, beach")}},
                    {"B2", "2", 1767225600 + 86400 * 2, {row_of("bob_B2.mp4", "bob", "plain", "beach")}}};
  contents.files = {{"alice_A1.jpg", {true, 10, std::string(64, 'a')}}, {"bob_B2.mp4", {false, std::nullopt, ""}}};
  contents.written_at = 1767300000;
  return contents;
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

TEST(html_text, escapes_what_markup_would_read) {
  EXPECT_EQ(html_text("<img src=x onerror=\"a('b')\"> & co"), "&lt;img src=x onerror=&quot;a(&#39;b&#39;)&quot;&gt; &amp; co");
}

TEST(report_page_html, a_hostile_caption_is_only_ever_text_and_only_the_pages_own_script_may_run) {
  const std::string hostile = "<img src=x onerror=alert(1)></script><script>alert(2)</script>";
  const std::string page = report_page_html(contents_with(hostile));
  EXPECT_EQ(page.find("<img src=x"), std::string::npos);
  EXPECT_EQ(page.find("alert(2)</script>"), std::string::npos);
  EXPECT_NE(page.find("\\u003cimg src=x onerror=alert(1)\\u003e"), std::string::npos);
  // Exactly two script elements: the data, which does not run, and the page's own.
  std::size_t scripts = 0;
  for (std::size_t at = page.find("<script"); at != std::string::npos; at = page.find("<script", at + 1)) ++scripts;
  EXPECT_EQ(scripts, 2u);
  // The policy names the digests of the style and the script that the page holds.
  const auto between = [&](std::string_view open, std::string_view close) {
    const std::size_t start = page.find(open) + open.size();
    return page.substr(start, page.find(close, start) - start);
  };
  const auto policy_digest = [](std::string_view body) {
    sha256 digest;
    digest.add(body);
    return "'sha256-" + base64_of_hex(digest.hex()) + "'";
  };
  const std::string policy = between("http-equiv=\"Content-Security-Policy\" content=\"", "\"");
  EXPECT_TRUE(policy.starts_with("default-src 'none';")) << policy;
  EXPECT_NE(policy.find("script-src " + policy_digest(between("<script>", "</script>"))), std::string::npos) << policy;
  EXPECT_NE(policy.find("style-src " + policy_digest(between("<style>", "</style>"))), std::string::npos) << policy;
  EXPECT_EQ(policy.find("unsafe"), std::string::npos) << policy;
  EXPECT_EQ(policy.find("http"), std::string::npos) << "nothing may come from the network: " << policy;
}

TEST(report_page_html, counts_the_collection_and_its_days_and_lists_what_is_gone) {
  const std::string page = report_page_html(contents_with("A photo #sunset #beach"));
  EXPECT_NE(page.find("<dd id=\"count-posts\">2</dd>"), std::string::npos);
  EXPECT_NE(page.find("<dd id=\"count-files\">2</dd>"), std::string::npos);
  EXPECT_NE(page.find("<dd id=\"count-pictures\">1</dd>"), std::string::npos);
  EXPECT_NE(page.find("<dd id=\"count-videos\">1</dd>"), std::string::npos);
  EXPECT_NE(page.find("<dd id=\"count-size\">10 bytes</dd>"), std::string::npos);
  // One bar per day with posts, over the three days from the first to the last.
  EXPECT_NE(page.find("data-day=\"2026-01-01\" data-count=\"1\""), std::string::npos);
  EXPECT_NE(page.find("data-day=\"2026-01-03\" data-count=\"1\""), std::string::npos);
  EXPECT_EQ(page.find("data-day=\"2026-01-02\""), std::string::npos);
  EXPECT_NE(page.find("<tr><td>2026-01-03</td><td>1</td></tr>"), std::string::npos);
  // The hashtags that come with #sunset, without #sunset itself, and the owners, each a filter.
  EXPECT_NE(page.find("data-tag=\"beach\">#beach</button> <span class=\"count\">2</span>"), std::string::npos);
  EXPECT_EQ(page.find("data-tag=\"sunset\""), std::string::npos);
  EXPECT_NE(page.find("data-owner=\"bob\">bob</button>"), std::string::npos);
  EXPECT_NE(page.find("<ul id=\"missing\"><li>B2 (bob): bob_B2.mp4</li></ul>"), std::string::npos);
}

TEST(report_page_html, groups_the_files_that_are_the_same_bytes_under_several_posts) {
  report_contents contents = contents_with("x");
  contents.files["bob_B2.mp4"] = {true, 10, std::string(64, 'a')};  // the same digest as alice_A1.jpg
  const std::string page = report_page_html(contents);
  const std::size_t group = page.find("<ul id=\"duplicates\">");
  ASSERT_NE(group, std::string::npos);
  EXPECT_NE(page.find("alice_A1.jpg", group), std::string::npos);
  EXPECT_NE(page.find("bob_B2.mp4", group), std::string::npos);
}

TEST(report_files, looks_only_at_plain_files_of_the_folder_whatever_the_record_names) {
  temp_folder root;
  const fs::path folder = root.path() / "images" / "#sunset";
  fs::create_directories(folder);
  std::ofstream(folder / "alice_A1.jpg", std::ios::binary) << "0123456789";
  std::ofstream(root.path() / "outside.jpg", std::ios::binary) << "private";
  struct {
    std::string name;
    bool present;
  } cases[] = {
      {"alice_A1.jpg", true},
      {"gone.jpg", false},
      {"../../outside.jpg", false},
      {(root.path() / "outside.jpg").string(), false},
#ifndef _WIN32
      {"link.jpg", false},
#endif
  };
#ifndef _WIN32
  fs::create_symlink(root.path() / "outside.jpg", folder / "link.jpg");
#endif
  std::vector<collected_post> posts;
  std::vector<saved_file> recorded;
  for (const auto& c : cases) {
    posts.push_back({c.name, "1", std::nullopt, {row_of(c.name, "alice", "", "")}});
    saved_file file;
    file.file_name = c.name;
    file.slot.shortcode = c.name;
    file.slot.part = "media";
    file.size = 1;
    file.sha256 = std::string(64, 'a');
    recorded.push_back(std::move(file));
  }
  const auto files = report_files(folder, posts, recorded);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(files.contains(c.name));
    const report_file& file = files.at(c.name);
    EXPECT_EQ(file.present, c.present);
    EXPECT_EQ(file.size, c.present ? std::optional<std::uint64_t>(10) : std::nullopt);
    // A name that is no plain file of the folder takes no digest, so it joins no group of copies.
    EXPECT_EQ(file.sha256.empty(), c.name.find_first_of("/\\") != std::string::npos);
  }
}

TEST(write_report_page, a_page_that_cannot_be_written_leaves_what_stood_there_whole) {
  temp_folder folder;
  const fs::path page = folder.path() / "tagharvest-report.html";
  fs::create_directories(page / "inside");  // in the page's place: it cannot be replaced
  EXPECT_THROW(write_report_page(folder.path(), contents_with("x")), run_error);
  EXPECT_TRUE(fs::is_directory(page / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
  fs::remove_all(page);
  write_report_page(folder.path(), contents_with("x"));
  EXPECT_TRUE(file_bytes(page)->starts_with("<!DOCTYPE html>"));
}

}  // namespace
