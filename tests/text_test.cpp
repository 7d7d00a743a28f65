// The text helpers: hashtags found in captions, one-line text for terminals and logs, and names
// folded as systems that ignore letter case compare them.
#include "collect/base/text.hpp"

#include <gtest/gtest.h>

namespace {

using namespace tagharvest;

TEST(caption_hashtags, finds_unicode_word_runs_after_a_free_hash) {
  struct case_t {
    const char* caption;
    std::vector<std::string> tags;
  } cases[] = {
      {"Sunset at the #beach #Beach!", {"beach", "Beach"}},
      {"#\xE6\x97\xA5\xE6\x9C\xAC #caf\xC3\xA9", {"\xE6\x97\xA5\xE6\x9C\xAC", "caf\xC3\xA9"}},
      {"##x", {"x"}},
      {"#\xF0\x9F\x94\xA5", {}},  // an emoji is not a word character
      {"a#b", {}},
      {"&#39; quoted", {}},
      {"#a#b", {"a"}},
      {"#one,#two\n#three_3", {"one", "two", "three_3"}},
      {"#cafe\xCC\x81", {"caf\xC3\xA9"}},  // decomposed é is composed first
      {"#x #x", {"x", "x"}},
      {"", {}},
      {"no tags here", {}},
      {"broken \xFF #ok", {"ok"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(caption_hashtags(c.caption), c.tags);
  }
}

TEST(one_line, writes_what_would_break_a_line_or_drive_a_terminal_as_escapes) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"plain caf\xC3\xA9 \xF0\x9F\x8E\x89", "plain caf\xC3\xA9 \xF0\x9F\x8E\x89"},
      {"two\nlines\r", "two\\x0Alines\\x0D"},
      {"\x1B[31mred\x1B[0m", "\\x1B[31mred\\x1B[0m"},
      {std::string("nul\0tab\t", 8), "nul\\x00tab\\x09"},
      {"del\x7F c1\xC2\x85 \xC2\x9B", "del\\x7F c1\\x85 \\x9B"},
      {"sep\xE2\x80\xA8 rtl\xE2\x80\xAE isolate\xE2\x81\xA6", "sep\\u{2028} rtl\\u{202E} isolate\\u{2066}"},
      {"broken\xFF\xC3", "broken\\xFF\\xC3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    EXPECT_EQ(one_line(c.in), c.out);
  }
  EXPECT_EQ(shown_value(std::string(200, 'a')), std::string(80, 'a') + "\xE2\x80\xA6");
  EXPECT_EQ(shown_value("short\n"), "short\\x0A");
  EXPECT_EQ(shown_value(std::string(79, 'a') + "\xC3\xA9"), std::string(79, 'a') + "\xE2\x80\xA6");  // never half a character
}

TEST(fold_case, folds_names_as_systems_that_ignore_letter_case_compare_them) {
  EXPECT_EQ(fold_case("Alice_CX9.JPG"), fold_case("alice_cx9.jpg"));
  EXPECT_EQ(fold_case("CAF\xC3\x89.jpg"), fold_case("cafe\xCC\x81.jpg"));  // composed and decomposed
  EXPECT_NE(fold_case("alice_Cx9.jpg"), fold_case("alice_Cx8.jpg"));
}

}  // namespace
