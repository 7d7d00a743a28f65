// The pass over a capture's bytes: the fields it reads, the places of bodies across the edges of
// its buffer, and the decoding of JSON strings and base64 in place.
#include "collect/service/capture_scanner.hpp"

#include <sstream>

#include <gtest/gtest.h>

#include "collect/base/sha256.hpp"

namespace {

using namespace tagharvest;

struct scanned {
  capture_scan scan;
  std::vector<capture_entry> entries;
};

scanned scan_text(const std::string& text) {
  std::istringstream in(text);
  scanned result;
  // Each entry is copied as it is reported, so the tests can look at the entries after the scan,
  // in the order of the file.
  result.scan = scan_capture(in, [&](const capture_entry& entry) { result.entries.push_back(entry); }, {});
  return result;
}

// A span counts bytes from the start of the file and covers the string as written, with its
// escapes still in it. Cutting it from the original text therefore shows whether the place is
// exact.
std::string raw_of(const std::string& text, const capture_span& span) {
  return text.substr(static_cast<std::size_t>(span.offset), static_cast<std::size_t>(span.length));
}

TEST(scan_capture, body_places_are_exact_wherever_the_buffer_ends) {
  // The buffer holds 1 MiB: strings that begin before its end and end after it, with escapes
  // on either side of it and on it, and a quote escaped right at it.
  constexpr std::size_t buffer = 1 << 20;
  const std::string head = R"({"log":{"entries":[{"response":{"content":{"text":")";
  // The raw string ends in four backslashes, which are two escaped ones, so the quote after them
  // closes the string. A scan that looked only at the last character before the quote would run on
  // past the end.
  const std::string tail = std::string(5000, 'b') + R"(\\\\)";
  struct {
    const char* name;
    std::size_t escape_at;  // how many of its bytes come before the buffer's end
    std::string escape;
    std::string after;      // the string's last bytes
  } cases[] = {
      {"quote on the edge", 0, R"(\")", tail},
      {"backslash before the edge", 1, R"(\\)", tail},
      {"unicode escape across the edge", 3, R"(\u0026)", tail},
      {"quote after the edge", 0, R"(x\")", tail},
      {"an odd run of backslashes across the edge, then a quote", 1, R"(\\\")", tail},
      {"an odd run of backslashes before the edge, the quote after it", 3, R"(\\\")", tail},
      {"an even run across the edge, then the closing quote", 1, R"(\\\\)", ""},
      {"an even run before the edge, the closing quote after it", 4, R"(\\\\)", ""},
      {"the closing quote first in the next buffer", 0, "", ""},
      {"no escape", 0, "x", tail},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = buffer - head.size() - c.escape_at;
    const std::string raw = std::string(before, 'a') + c.escape + c.after;
    const std::string text = head + raw + R"(","mimeType":"application/json"}},"request":{"url":"https://a.test/"}}]}})";
    const scanned result = scan_text(text);
    ASSERT_EQ(result.entries.size(), 1u);
    const auto& entry = result.entries[0];
    ASSERT_TRUE(entry.text);
    EXPECT_EQ(raw_of(text, *entry.text), raw);
    EXPECT_EQ(entry.mime_type, "application/json");  // read after the body
    EXPECT_EQ(entry.url, "https://a.test/");          // the request after the response
    EXPECT_FALSE(result.scan.cut_short);
  }
}

TEST(scan_capture, digest_and_size_cover_the_whole_file_whatever_its_end) {
  const std::string whole = R"({"log":{"entries":[{"request":{"url":"https://a.test/x"}}]}})";
  struct {
    const char* name;
    std::string text;
    bool cut_short;
    bool damaged;
    // The first entry alone is expected from the cut and the damaged text: an entry that does not
    // end properly is not reported, and those before it are kept. An entry with an empty request
    // or only an unknown field counts too.
    std::size_t entries;
  } cases[] = {
      {"whole", whole, false, false, 1},
      {"trailing lines", whole + "\n\n", false, false, 1},
      {"cut in its second entry", R"({"log":{"entries":[{"request":{"url":"https://a.test/x"}},{"request":{"ur)", true,
       false, 1},
      {"garbage in its second entry", R"({"log":{"entries":[{"request":{}},{"request"?}]}})", false, true, 1},
      {"large, over several buffers", R"({"log":{"entries":[{"x":")" + std::string(3 << 20, 'q') + R"("}]}})", false,
       false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const scanned result = scan_text(c.text);
    sha256 digest;
    digest.add(c.text);
    // Holds for the damaged text as well, so the bytes after the damage still have to go into the
    // digest and the size.
    EXPECT_EQ(result.scan.sha256, digest.hex());
    EXPECT_EQ(result.scan.bytes, c.text.size());
    EXPECT_EQ(result.scan.cut_short, c.cut_short);
    // Damage and a cut are told apart: the text that merely ends early has no damaged place, and
    // the one with a wrong character is not cut short.
    EXPECT_EQ(result.scan.damaged_at.has_value(), c.damaged);
    EXPECT_EQ(result.entries.size(), c.entries);
    EXPECT_TRUE(result.scan.has_entries);
  }
}

TEST(scan_capture, reads_cookies_by_presence_and_the_redirect_target_of_an_answer) {
  const std::string text = R"({"log": {"browser": {"name": "Firefox", "version": "133.0"},
    "creator": {"name": "Firefox", "version": "133.0"}, "entries": [
    {"request": {"url": "https://www.instagram.com/a", "cookies": [], "headers": [{"name": "Accept", "value": "x"}]},
     "response": {"status": 302, "cookies": [], "headers": [{"value": "/accounts/login/?next=%2F", "name": "Location"}],
                  "content": {"size": 0, "mimeType": "text/html"}}},
    {"request": {"url": "https://www.instagram.com/b", "cookies": [{"name": "sessionid", "value": "v"}]},
     "response": {"status": 200}},
    {"request": {"url": "https://www.instagram.com/c", "headers": [{"name": "cOOkie", "value": "v"}]},
     "response": {"status": 1200, "redirectURL": ""}},
    {"request": {"url": "https://www.instagram.com/d"},
     "response": {"status": 200, "headers": [{"name": "Set-Cookie", "value": "v"}]}}]}})";
  const scanned result = scan_text(text);
  ASSERT_EQ(result.entries.size(), 4u);
  EXPECT_EQ(result.scan.browser_name, "Firefox");
  EXPECT_EQ(result.scan.browser_version, "133.0");
  // An empty cookie list and a header of another name are no cookies. The three entries after this
  // one each show another sign of them: a filled list, a "cOOkie" header in mixed case, and a
  // Set-Cookie header in the response.
  EXPECT_FALSE(result.entries[0].cookies);
  EXPECT_EQ(result.entries[0].redirect_target, "/accounts/login/?next=%2F");  // "value" before "name"
  EXPECT_EQ(result.entries[0].status, 302);
  EXPECT_EQ(result.entries[0].content_size, 0);
  EXPECT_FALSE(result.entries[0].text);
  EXPECT_TRUE(result.entries[1].cookies);
  EXPECT_TRUE(result.entries[2].cookies);
  EXPECT_EQ(result.entries[2].status, 0);  // out of range
  EXPECT_TRUE(result.entries[3].cookies);
}

TEST(scan_capture, what_is_not_a_capture_has_no_entries) {
  // The last two have "entries" in the wrong form or place: an object instead of a list, and a
  // list outside "log".
  for (const std::string text : {"", "hello", "[1,2]", R"({"log":{"version":"1.2","pages":[]}})", R"({"log":{"entries":{}}})",
                                 R"({"entries":[]})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(scan_text(text).scan.has_entries);
  }
}

TEST(unescape_json_text, decodes_each_escape_in_place) {
  // The emoji shows how a pair is joined: D83D gives 3D, DE00 gives 200, and 10000 + 3D * 400 +
  // 200 in hexadecimal is 1F600, written as four bytes of UTF-8. A half without its partner, or
  // two in the wrong order, becomes U+FFFD, one for each half.
  struct {
    std::string raw;
    std::string text;
  } cases[] = {
      {R"(a\u0026b=\"c\"\\\/)", "a&b=\"c\"\\/"},
      {R"(\n\r\t\b\f)", "\n\r\t\b\f"},
      {R"(\u00e9\u65e5)", "\xC3\xA9\xE6\x97\xA5"},
      {R"(\ud83d\ude00!)", "\xF0\x9F\x98\x80!"},  // a pair: one emoji
      {R"(\ud83d!)", "\xEF\xBF\xBD!"},           // half of one
      {R"(\ude00\ud83d)", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"plain \xE2\x82\xAC", "plain \xE2\x82\xAC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    std::string text = c.raw;
    ASSERT_TRUE(unescape_json_text(text));
    EXPECT_EQ(text, c.text);
  }
  // An unknown escape, a digit that is not hexadecimal, too few digits, and a backslash with
  // nothing after it. Only the refusal is checked, not what is left in the string.
  for (std::string bad : {R"(\x41)", R"(\u00g0)", R"(\u00)", "end\\"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(unescape_json_text(bad));
  }
}

TEST(decode_base64, decodes_in_place_with_or_without_padding) {
  // "AP8" stands for the values 0, 15 and 60, together 18 bits: 00, FF and two spare bits, hence
  // two bytes with or without "=". The expected string needs its length given because it begins
  // with a zero byte. A single "Y" has only 6 bits, too few for a byte.
  struct {
    std::string text;
    std::optional<std::string> bytes;
  } cases[] = {
      {"", ""},
      {"AP8=", std::string("\x00\xFF", 2)},
      {"AP8", std::string("\x00\xFF", 2)},
      {"YWJj\r\nZA==", "abcd"},
      {"YW=J", std::nullopt},  // a character after the padding
      {"YW*j", std::nullopt},
      {"Y", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text = c.text;
    const bool decoded = decode_base64(text);
    EXPECT_EQ(decoded, c.bytes.has_value());
    // EXPECT_EQ does not end the test, so both are asked before the optional is read: text decoded
    // against expectation has no bytes to compare with.
    if (decoded && c.bytes) {
      EXPECT_EQ(text, *c.bytes);
    }
  }
}

}  // namespace
