// Browser captures as Chromium and Firefox save them, read for the service's posts: which
// answers are read, what a capture cut short or refused keeps, that no value of the person's
// session comes out, and the media bodies read back.
#include "collect/service/browser_capture.hpp"

#include <fstream>
#include <set>
#include <sstream>
#include <stop_token>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "collect/base/sha256.hpp"
#include "support/fake_service.hpp"
#include "support/har_writer.hpp"
#include "support/run_error_of.hpp"
#include "support/temp_files.hpp"
#ifndef _WIN32
#include "support/as_nobody.hpp"
#endif

namespace {

using namespace tagharvest;
using tagharvest::testing::answer_cdn;
using tagharvest::testing::api_item;
using tagharvest::testing::base64_of;
using tagharvest::testing::capture_site;
using tagharvest::testing::har_entry;
using tagharvest::testing::har_text;
using tagharvest::testing::chromium_log;
using tagharvest::testing::firefox_log;
using tagharvest::testing::item_spec;
using tagharvest::testing::look_up_answer;
using tagharvest::testing::run_error_of;
using tagharvest::testing::sections_block;
using tagharvest::testing::temp_folder;
using nlohmann::json;
using ordered = nlohmann::ordered_json;
namespace fs = std::filesystem;

const ordered& chromium = chromium_log();
// Passed to har_text as its second argument where a test wants a Firefox capture. The table's
// cases that leave it out expect the browser "WebInspector 537.36".
const ordered& firefox = firefox_log();

void write_file(const fs::path& path, const std::string& text) {
  // Binary mode keeps the bytes as given: in text mode Windows would turn each "\n" into "\r\n",
  // and the size and SHA-256 compared with the text in memory would no longer match. The stream
  // closes on return, so the bytes are in the file before a reader opens it.
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The items keep the order of `codes`, and the tests rely on it, since they compare the posts
// found as an ordered list.
std::string look_up_body(const std::vector<std::string>& codes) {
  std::vector<json> items;
  for (const auto& code : codes) items.push_back(api_item(answer_cdn, {.code = code}));
  return look_up_answer(items, "").dump();
}

// The id comes from the code's length alone, so codes of one length share it: "SAME" and "LAST"
// both get "14", "N1" and "N2" both "12". The tests still expect them as separate posts, so it is
// the shortcode that has to tell posts apart here. The owner has an id but no user name, which
// makes this the poorer form of a post beside api_item.
json node(const std::string& code) {
  return {{"__typename", "GraphImage"}, {"id", "1" + std::to_string(code.size())}, {"shortcode", code},
          {"display_url", answer_cdn + "/" + code + ".jpg"}, {"owner", {{"id", "5"}}}};
}

std::string graphql(const std::vector<std::string>& codes) {
  // Starting from an array keeps "edges" a list even without codes; a default json value would be
  // written as null.
  json edges = json::array();
  for (const auto& code : codes) edges.push_back({{"node", node(code)}});
  return json{{"data", {{"hashtag", {{"name", "x"}, {"edge_hashtag_to_media", {{"edges", edges}}}}}}}}.dump();
}

// The posts' order is kept, so a comparison with a list checks the order as well as which posts
// were found.
std::vector<std::string> shortcodes(const browser_capture& capture) {
  std::vector<std::string> codes;
  for (const auto& post : capture.posts()) codes.push_back(post.shortcode);
  return codes;
}

class capture_fixture : public ::testing::Test {
 protected:
  temp_folder folder;
  // Initialized from `folder`, so it has to stay declared after it: members are initialized in the
  // order of their declaration.
  fs::path file = folder.path() / "capture.har";
  std::vector<std::string> lines;
  run_context context;

  capture_fixture() {
    // Both sinks append to the same `lines`, so a test that searches them sees the log and the
    // details together. Each view is copied into a string, because the text behind it need not
    // outlive the call.
    context.log = [this](std::string_view line) { lines.emplace_back(line); };
    context.details = [this](std::string_view line) { lines.emplace_back(line); };
  }

  // Each call overwrites the one file of the fixture. A capture read earlier in the same test can
  // then no longer count on its media bodies, since media_body gives nothing once the file has
  // changed.
  browser_capture read(const std::string& text, const std::string& service_url = capture_site) {
    write_file(file, text);
    return browser_capture::read(file, service_url, context);
  }
};

TEST_F(capture_fixture, reads_the_service_answers_of_each_browser_s_capture) {
  // These bytes are not valid UTF-8, so a capture, being JSON, can hold them only as base64.
  const std::string picture = "\xFF\xD8\xFF\xE0 picture";
  const std::string loopback = "http://127.0.0.1:8123";
  // Three scripts with a post each. JS1 stands in plain script code and must not be found; H1 lies
  // several levels deep in an application/json element; H2 is in an ld+json element written in
  // capitals, so the tag and its attribute have to match in either case.
  const std::string page =
      "<!DOCTYPE html><html><head><script>var x = " + api_item(answer_cdn, {.code = "JS1"}).dump() +
      ";</script><script type=\"application/json\" data-sjs>" +
      json{{"require", {{"Hydrator", {{"__bbox", {{"result", {{"data", {{"xdt_api__v1__tags__web_info", json::parse(look_up_body({"H1"}))}}}}}}}}}}}}.dump() +
      "</script><SCRIPT TYPE=\"application/ld+json\">" + look_up_body({"H2"}) + "</SCRIPT></head><body></body></html>";
  // Kept in a variable because the Firefox case cuts it at the first "N3". That falls inside the
  // third node, so N1 and N2 are whole and are the posts expected from the cut body.
  const std::string graphql_body = graphql({"N1", "N2", "N3"});
  // The cases fill these fields by position and leave the rest at their defaults, so a field added
  // or moved in the middle shifts the values of the cases. For example "2, 0, 0, 1" after the
  // posts means two service answers, no body missing, none cut and one media body.
  struct {
    const char* name;
    std::string text;
    std::vector<std::string> posts;
    // A redirect to the sign-in page or a checkpoint adds nothing here, while the sign-in page
    // itself and the refusal with status 401 count as one answer each, though neither holds a
    // post.
    std::size_t service_answers = 0;
    // A body without content does not count by that alone: of the five entries in "bodies the
    // browser did not keep", two are expected here. The status 204 and the picture stand among the
    // five as well.
    std::size_t bodies_missing = 0;
    std::size_t bodies_cut = 0;
    std::size_t media_bodies = 0;
    // False in all of these cases, also in the Firefox one whose body was cut: that cut is counted
    // in `bodies_cut`, while this flag tells that the file itself ends too early.
    bool cut_short = false;
    bool holds_cookies = false;
    // True in four cases that reach it in different ways: a "location" header, the sign-in page's
    // own address, a "redirectURL" that leads to a challenge, and a JSON refusal that asks for a
    // login.
    bool sign_in_page = false;
    std::string browser = "WebInspector 537.36";
    // Decides whose answers are read. With the loopback address on port 8123, the same host on
    // port 8124 is already a stranger, as are names that merely contain "instagram.com". With the
    // default, i.instagram.com is read too.
    std::string service_url = capture_site;
  } cases[] = {
      {"Chromium, bodies in base64",
       har_text({{.url = capture_site + "/api/v1/tags/web_info/?tag_name=x", .body = look_up_body({"A1", "A2"}), .base64 = true},
                 {.url = answer_cdn + "/v/a1.jpg?x=1", .mime = "image/jpeg", .body = picture, .base64 = true},
                 {.url = "https://i.instagram.com/api/v1/tags/x/sections/", .body = look_up_body({"B1"})}}),
       {"A1", "A2", "B1"}, 2, 0, 0, 1},
      {"Firefox, with cookies and a body cut at its limit",
       har_text({{.url = capture_site + "/graphql/query", .body = graphql_body, .cut_at = graphql_body.find("N3"),
                  .request_extra = {{"cookies", {{{"name", "sessionid"}, {"value", "v"}}}}}}},
                firefox),
       {"N1", "N2"}, 1, 0, 1, 0, false, true, false, "Firefox 133.0"},
      {"bodies the browser did not keep",
       har_text({{.url = capture_site + "/api/v1/tags/web_info/?tag_name=x"},
                 {.url = capture_site + "/api/graphql", .mime = "text/javascript", .body = "", .size = 5000},
                 {.url = capture_site + "/api/graphql", .mime = "text/javascript", .body = ""},
                 {.url = capture_site + "/ajax/bz", .status = 204, .mime = ""},
                 {.url = answer_cdn + "/v/a1.jpg", .mime = "image/jpeg"}}),
       {}, 0, 2},
      {"other hosts' bodies, which are never read",
       har_text({{.url = "https://example.com/api/", .body = look_up_body({"F1"})},
                 {.url = "https://instagram.com.example.net/api/", .body = look_up_body({"F2"})},
                 {.url = "https://notinstagram.com/api/", .body = look_up_body({"F3"})},
                 {.url = "http://127.0.0.1:8124/api/", .body = look_up_body({"F4"})},
                 {.url = "https://example.com/a.jpg", .mime = "image/jpeg", .body = picture, .base64 = true}}),
       {}, 0, 0, 0, 0, false, false, false, "WebInspector 537.36", loopback},
      {"the fake service on loopback: its answers and its media",
       har_text({{.url = loopback + "/api/v1/tags/web_info/?tag_name=x", .body = look_up_body({"L1"})},
                 {.url = loopback + "/media/L1.jpg", .mime = "image/jpeg", .body = picture, .base64 = true}}),
       {"L1"}, 1, 0, 0, 1, false, false, false, "WebInspector 537.36", loopback},
      {"the sign-in page in place of the hashtag",
       har_text({{.url = capture_site + "/explore/tags/x/", .status = 302, .mime = "text/html", .body = "",
                  .response_extra = {{"headers", {{{"name", "location"}, {"value", capture_site + "/accounts/login/?next=%2F"}}}}}}}),
       {}, 0, 0, 0, 0, false, false, true},
      {"the sign-in page itself",
       har_text({{.url = capture_site + "/accounts/login/?next=%2Fexplore%2Ftags%2Fx%2F", .mime = "text/html",
                  .body = "<html></html>"}}),
       {}, 1, 0, 0, 0, false, false, true},
      {"a checkpoint by Chromium's redirectURL",
       har_text({{.url = capture_site + "/api/v1/tags/web_info/?tag_name=x", .status = 302, .mime = "", .body = "",
                  .response_extra = {{"redirectURL", capture_site + "/challenge/?next=%2F"}}}}),
       {}, 0, 0, 0, 0, false, false, true},
      {"a refusal in JSON",
       har_text({{.url = capture_site + "/api/v1/tags/web_info/?tag_name=x", .status = 401,
                  .body = R"({"message":"login_required","require_login":true,"status":"fail"})"}}),
       {}, 1, 0, 0, 0, false, false, true},
      {"a guard before several values in one body",
       har_text({{.url = capture_site + "/ajax/route/", .mime = "application/x-javascript",
                  .body = "for (;;);" + look_up_body({"G1"}) + "\n" + graphql({"G2"}) + look_up_body({"G3"})}}),
       {"G1", "G2", "G3"}, 1},
      {"JSON in a page's script elements, not its scripts",
       har_text({{.url = capture_site + "/explore/tags/x/", .mime = "text/html; charset=utf-8", .body = page}}),
       {"H1", "H2"}, 1},
      {"the request after the answer in an entry",
       har_text({{.url = capture_site + "/api/v1/tags/web_info/?tag_name=x", .body = look_up_body({"R1"}), .response_first = true}}),
       {"R1"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const browser_capture capture = read(c.text, c.service_url);
    const capture_summary& summary = capture.summary();
    EXPECT_EQ(shortcodes(capture), c.posts);
    EXPECT_EQ(summary.posts_found, c.posts.size());
    EXPECT_EQ(summary.service_answers, c.service_answers);
    EXPECT_EQ(summary.bodies_missing, c.bodies_missing);
    EXPECT_EQ(summary.bodies_cut, c.bodies_cut);
    EXPECT_EQ(summary.media_bodies, c.media_bodies);
    EXPECT_EQ(summary.cut_short, c.cut_short);
    EXPECT_EQ(summary.holds_cookies, c.holds_cookies);
    EXPECT_EQ(summary.sign_in_page, c.sign_in_page);
    EXPECT_EQ(summary.browser, c.browser);
    EXPECT_EQ(summary.bytes, c.text.size());
    // The digest is taken over the text in memory, so it also shows that the reader went through
    // the whole file, including the bodies of other hosts that it does not read for posts.
    sha256 digest;
    digest.add(c.text);
    EXPECT_EQ(summary.sha256, digest.hex());
  }
}

TEST_F(capture_fixture, a_capture_cut_in_the_middle_keeps_its_whole_entries) {
  const std::string whole = har_text({{.url = capture_site + "/api/v1/a/", .body = look_up_body({"C1"})},
                                      {.url = capture_site + "/api/v1/b/", .body = look_up_body({"C2"})},
                                      {.url = capture_site + "/api/v1/c/", .body = look_up_body({"C3"})}});
  // The search for "redirectURL" starts from here so that it finds the third entry's, not one of
  // an earlier entry.
  const std::size_t third = whole.find("/api/v1/c/");
  struct {
    const char* name;
    // How many bytes of the capture are kept. The last case drops three bytes after the final
    // entry: all posts are there, and the capture still counts as cut short.
    std::size_t cut;
    std::vector<std::string> posts;
  } cases[] = {
      {"inside the second answer's body", whole.find("C2") + 3, {"C1"}},
      {"inside the third entry, after its body", whole.find("\"redirectURL\"", third), {"C1", "C2"}},
      {"after the last entry", whole.size() - 3, {"C1", "C2", "C3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const browser_capture capture = read(whole.substr(0, c.cut));
    EXPECT_TRUE(capture.summary().cut_short);
    EXPECT_EQ(shortcodes(capture), c.posts);
    // Each entry holds one post, so both numbers agree. In the second case the third answer's body
    // is complete in the file, but its entry is not closed, so neither the entry nor C3 counts.
    EXPECT_EQ(capture.summary().entries, c.posts.size());
    EXPECT_EQ(capture.summary().bytes, c.cut);
  }
}

TEST_F(capture_fixture, the_same_post_twice_is_one_at_its_first_place_with_its_richest_fields) {
  // The only one of the three mentions of SAME with a user name and a video. The GraphQL mentions
  // before and after it have neither, so the owner and the video checked below can come only from
  // this one, and the poorer mention that follows must not wipe them.
  json rich = api_item(answer_cdn, {.code = "SAME", .user = "alice", .media_type = 2});
  const std::string text = har_text({
      {.url = capture_site + "/graphql/query", .body = graphql({"SAME", "OTHER"})},
      {.url = capture_site + "/api/v1/tags/x/sections/", .body = json::array({sections_block({rich}, "")}).dump()},
      {.url = capture_site + "/graphql/query", .body = graphql({"LAST", "SAME"})},
  });
  const browser_capture capture = read(text);
  // Five mentions give three posts: SAME and OTHER from the first answer, nothing new from the
  // second, and LAST from the third, where SAME is already known.
  EXPECT_EQ(shortcodes(capture), (std::vector<std::string>{"SAME", "OTHER", "LAST"}));
  const post_record& same = capture.posts()[0];
  EXPECT_EQ(same.owner_username, "alice");
  EXPECT_TRUE(same.is_video);
  EXPECT_TRUE(same.video_url.has_value());
  EXPECT_EQ(capture.summary().posts_found, 3u);
}

TEST_F(capture_fixture, names_the_answers_by_path_and_query_never_their_query_strings) {
  // Sent twice below under different doc_id values. Path and content are the same, so both answers
  // must share one line in `answers_seen`.
  const std::string xdt = json{{"data", {{"xdt_api__v1__feed__tag", json::parse(look_up_body({"Q1"}))}}}}.dump();
  const browser_capture capture = read(har_text({
      {.url = capture_site + "/api/v1/tags/web_info/?tag_name=sunset&token=abc", .body = look_up_body({"Q0"})},
      {.url = capture_site + "/api/graphql?doc_id=123", .body = xdt},
      {.url = capture_site + "/api/graphql?doc_id=456", .body = xdt},
      {.url = capture_site + "/api/v1/users/%1B%5B2J/", .body = "{}"},
  }));
  // Four answers give three lines. After the path come the names of the fields found, or nothing
  // for the empty object. The last path stays percent-encoded: decoded, "%1B%5B2J" would be the
  // escape sequence that clears a terminal, and these lines are meant to be shown.
  EXPECT_EQ(capture.summary().answers_seen,
            (std::vector<std::string>{"/api/v1/tags/web_info/: media_count, name, recent, top", "/api/graphql: xdt_api__v1__feed__tag",
                                      "/api/v1/users/%1B%5B2J/"}));
}

TEST_F(capture_fixture, media_bodies_are_read_back_byte_for_byte_at_the_address_the_answer_gives) {
  std::string picture;
  // 768 bytes, each byte value three times, so zero bytes, quotes and backslashes are among them.
  // As 768 is divisible by 3, the base64 form has 1024 characters and no padding.
  for (int i = 0; i < 3 * 256; ++i) picture += static_cast<char>(i % 256);
  json item = api_item(answer_cdn, {.code = "M1"});
  // The address as the answer writes it: its "&" as "\u0026" in JSON, its query signed.
  const std::string address = answer_cdn + "/v/t51/m1.jpg?stp=dst-jpg_e35&_nc_ht=scontent-a.cdninstagram.com&oh=00_AfA%3D&oe=6576D61D";
  // Replaces the item's own pictures with a single one, so that the post's media_url can only be
  // `address`.
  item["image_versions2"]["candidates"] = {{{"width", 1080}, {"height", 1080}, {"url", address}}};
  std::string answer = look_up_answer({item}, "").dump();
  for (std::size_t at = answer.find('&'); at != std::string::npos; at = answer.find('&', at)) answer.replace(at, 1, "\\u0026");
  // Stored as plain text, not base64. Its quotes are escaped in the capture, so reading it back
  // needs the JSON escapes undone instead of a base64 decoding.
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
  const browser_capture capture = read(har_text({
      {.url = capture_site + "/api/v1/tags/web_info/?tag_name=x", .body = answer},
      {.url = address, .mime = "image/jpeg", .body = picture, .base64 = true},
      {.url = answer_cdn + "/v/icon.svg", .mime = "image/svg+xml", .body = svg},
      {.url = answer_cdn + "/v/gone.jpg", .status = 404, .mime = "image/jpeg", .body = "no", .base64 = true},
  }));
  ASSERT_EQ(capture.posts().size(), 1u);
  EXPECT_EQ(capture.posts()[0].media_url, address);
  EXPECT_EQ(capture.media_body(capture.posts()[0].media_url), picture);
  EXPECT_EQ(capture.media_body(answer_cdn + "/v/icon.svg"), svg);
  EXPECT_EQ(capture.media_body(answer_cdn + "/v/gone.jpg"), std::nullopt);  // not a 200 answer
  EXPECT_EQ(capture.media_body(answer_cdn + "/v/other.jpg"), std::nullopt);
  EXPECT_EQ(capture.summary().media_bodies, 2u);

  // A file that changed since it was read holds nothing the capture can vouch for.
  std::ofstream(file, std::ios::binary | std::ios::app) << "\n";
  // The temporary stream above closed at the end of its statement, so the newline is in the file
  // by now. One byte at the end is enough for a refusal, although the picture still stands at its
  // old place.
  EXPECT_EQ(capture.media_body(address), std::nullopt);
}

TEST_F(capture_fixture, no_value_of_the_person_s_session_comes_out) {
  const std::string marker = "SECRETMARK";
  // Every planted value begins with the marker, so one search finds them all, and its ending tells
  // where a leaked value came from.
  const auto secret = [&](const char* where) { return marker + "-" + where; };
  const auto pair = [](const std::string& name, const std::string& value) { return ordered{{"name", name}, {"value", value}}; };
  const auto secret_request = [&](const std::string& kind) {
    return ordered{{"headers", {pair("Cookie", secret("cookie-header")), pair("X-CSRFToken", secret("csrf")),
                                pair("Authorization", secret("auth")), pair("X-IG-WWW-Claim", secret(kind.c_str()))}},
                   {"cookies", {pair("sessionid", secret("cookie")), pair("csrftoken", secret("csrf-cookie"))}},
                   {"queryString", {pair("tag_name", secret("query"))}},
                   {"postData", {{"mimeType", "application/x-www-form-urlencoded"},
                                 {"text", "fb_dtsg=" + secret("form")},
                                 {"params", {pair("fb_dtsg", secret("form-param"))}}}}};
  };
  // The Location header has two parts to play: it leads to the sign-in page, which `sign_in_page`
  // must report, and its query holds a marked value, which must not come out with it.
  const ordered secret_response = {
      {"headers", {pair("Set-Cookie", secret("set-cookie")), pair("x-ig-set-www-claim", secret("claim")),
                   pair("Location", capture_site + "/accounts/login/?next=" + secret("location"))}},
      {"cookies", {pair("sessionid", secret("answer-cookie"))}}};
  json unsafe = api_item(answer_cdn, {.code = "BAD/x"});  // passed over, and logged
  // The addresses carry marked query strings because a message about an answer may name its path.
  // The last two bodies, arrays a hundred levels deep and JSON followed by garbage, cannot be read
  // as answers and so provoke such messages.
  std::vector<har_entry> entries = {
      {.url = capture_site + "/api/v1/tags/web_info/?tag_name=" + secret("url-query"),
       .body = look_up_answer({api_item(answer_cdn, {.code = "S1"}), unsafe}, "").dump(),
       .request_extra = secret_request("a"), .response_extra = secret_response},
      {.url = capture_site + "/graphql/query?variables=" + secret("url-variables"), .body = "{\"data\":{\"q\":" + graphql({"S2"}) + "}",
       .request_extra = secret_request("b"), .response_extra = secret_response},
      {.url = capture_site + "/api/v1/too/deep/?" + secret("deep"), .body = std::string(100, '[') + std::string(100, ']'),
       .request_extra = secret_request("c")},
      {.url = capture_site + "/api/v1/not/json/?" + secret("nojson"), .body = "{\"a\":1} garbage",
       .request_extra = secret_request("d")},
  };
  std::vector<std::string> seen;
  const browser_capture capture = read(har_text(entries, firefox));
  const capture_summary& summary = capture.summary();
  EXPECT_TRUE(summary.holds_cookies);
  EXPECT_TRUE(summary.sign_in_page);
  EXPECT_EQ(shortcodes(capture), (std::vector<std::string>{"S1", "S2"}));
  seen.push_back(summary.browser);
  seen.insert(seen.end(), summary.answers_seen.begin(), summary.answers_seen.end());
  for (const auto& post : capture.posts()) {
    // Optional fields that are absent are searched as empty strings, which cannot hold the marker.
    seen.insert(seen.end(), {post.id, post.shortcode, post.owner_username.value_or(""), post.caption.value_or(""),
                             post.media_url, post.video_url.value_or(""), post.items_problem});
  }
  // A capture that fails: the error names the file alone.
  const std::string cut = "{\"log\":{\"pages\":[{\"title\":\"" + secret("page") + "\"}], \"entries\"";
  // Overwrites the capture read above, whose summary and posts are collected by now. The text ends
  // before its list of entries, so the reading fails with the marked page title already behind it.
  const auto failure = run_error_of([&] { read(cut); });
  ASSERT_TRUE(failure);
  seen.emplace_back(failure->what());
  // Without a line in the log the search below would pass without having checked any message.
  ASSERT_FALSE(lines.empty());  // the post passed over, the answers not read
  seen.insert(seen.end(), lines.begin(), lines.end());
  for (const auto& text : seen) EXPECT_EQ(text.find(marker), std::string::npos) << text;
}

TEST_F(capture_fixture, what_is_no_capture_or_cannot_be_read_ends_with_its_path_and_cause) {
  struct {
    const char* name;
    std::string text;
    std::string why;
  } cases[] = {
      {"empty", "", "it is empty"},
      {"not JSON", "HTTP/1.1 200 OK\r\n", "it is not JSON"},
      {"a JSON answer, not a capture", look_up_body({"A1"}), "it has no list of entries (log.entries)"},
      {"cut before its entries", R"({"log":{"version":"1.2","creator":{"name":"WebInsp)", "it ends before its list of entries"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto failure = run_error_of([&] { read(c.text); });
    ASSERT_TRUE(failure);
    // A file that opens but holds no capture has this kind; the missing file and the folder
    // further down are expected as file_system.
    EXPECT_EQ(failure->kind(), error_kind::capture_unusable);
    EXPECT_EQ(std::string(failure->what()), "The file " + fs::absolute(file).lexically_normal().string() +
                                                " is not a browser capture (a HAR file): " + c.why +
                                                ". Save the tab's network traffic with the browser's \"Save all as "
                                                "HAR\" or \"Export HAR\".");
    // The message shows the absolute, normalized path, while path() must equal the path as it was
    // passed in.
    EXPECT_EQ(failure->path(), file);
  }

  const fs::path missing = folder.path() / "missing.har";
  const auto gone = run_error_of([&] { browser_capture::read(missing, capture_site, context); });
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->kind(), error_kind::file_system);
  EXPECT_EQ(std::string(gone->what()),
            "Could not open the browser capture " + missing.string() + ": No such file or directory.");

  const auto folder_read = run_error_of([&] { browser_capture::read(folder.path(), capture_site, context); });
  // Here the kind and the folder's path are checked, but not the wording of the cause.
  ASSERT_TRUE(folder_read);
  EXPECT_EQ(folder_read->kind(), error_kind::file_system);
  EXPECT_NE(std::string(folder_read->what()).find(folder.path().string()), std::string::npos) << folder_read->what();
}

#ifndef _WIN32
// What browser_capture::read(file, service) raises as the unprivileged user "nobody" (run_error_as_nobody).
std::string error_as_nobody(const fs::path& file) {
  return tagharvest::testing::run_error_as_nobody([&] { browser_capture::read(file, capture_site); });
}

TEST_F(capture_fixture, a_capture_the_person_may_not_read_is_named_with_the_system_s_reason) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to become the unprivileged user";
  // A capture with an empty list of entries is still a capture: the last check of this test
  // expects no error from it.
  write_file(file, har_text({}));
  // The other user must be able to pass through the folder, or the refusal would come from the
  // folder and say nothing about the file's own permissions.
  fs::permissions(folder.path(), fs::perms::all);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(error_as_nobody(file),
            "file_system: Could not open the browser capture " + file.string() + ": Permission denied.");
  fs::permissions(file, fs::perms::all);
  EXPECT_EQ(error_as_nobody(file), "");  // the same file, readable
}

#endif

TEST_F(capture_fixture, a_stop_request_ends_the_reading_of_a_large_capture) {
  // 6 MiB of content become 8 MiB in base64, so the file is far larger than one read of it needs
  // to be.
  const std::string large = har_text({{.url = "https://example.com/big.jpg", .mime = "image/jpeg",
                                       .body = std::string(6 << 20, 'x'), .base64 = true}});
  std::stop_source stop;
  // Requested before the reading starts, so the outcome does not depend on timing.
  stop.request_stop();
  context.stop = stop.get_token();
  write_file(file, large);
  EXPECT_THROW(browser_capture::read(file, capture_site, context), run_stopped);
  // An empty token never asks to stop. The same file then reads to its end, and its entry counts
  // although it belongs to another host.
  context.stop = {};
  EXPECT_EQ(browser_capture::read(file, capture_site, context).summary().entries, 1u);
}

}  // namespace
