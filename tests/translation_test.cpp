/*
 * Checks how English source texts become the texts shown: counts and plurals are filled in,
 * numbered markers are replaced by values, and numbers are grouped. A language put in use is asked
 * first, and English steps in wherever it returns an empty string. Tests that install a language
 * rely on TearDown to take it out again, since the next test expects English.
 */
#include "collect/base/translation.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tagharvest {
namespace {

// Puts the English back after each test: the language is the whole program's.
class translation_test : public ::testing::Test {
 protected:
  void TearDown() override { use_language({}); }
};

TEST_F(translation_test, english_fills_counts_and_plurals) {
  const struct {
    const char* source;
    int n;
    const char* expected;
  } cases[] = {
      {"%n post(s) saved", 1, "1 post saved"},
      {"%n post(s) saved", 0, "0 posts saved"},
      {"%n post(s) (%n file(s))", 2, "2 posts (2 files)"},
      {"%Ln post(s)", 1234567, "1,234,567 posts"},
      {"%Ln post(s)", 999, "999 posts"},
      {"No count (s) here", -1, "No count (s) here"},  // not a count: left as written
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(translated("outcome", c.source, nullptr, c.n), c.expected);
  }
}

// The first value holds a %2 of its own, which has to survive: filling %1 and then searching the
// result for %2 would put "denied" into the path. A marker without a value, like %3, stays as
// written.
TEST_F(translation_test, filled_puts_each_value_once_and_leaves_their_own_markers) {
  EXPECT_EQ(filled("Cannot write %1: %2.", {"C:\\100%2 sure", "denied"}), "Cannot write C:\\100%2 sure: denied.");
  EXPECT_EQ(filled("%2 before %1", {"one", "two"}), "two before one");
  EXPECT_EQ(filled("100% of %1, %3 absent", {"it"}), "100% of it, %3 absent");
}

TEST_F(translation_test, a_language_in_use_translates_and_falls_back_to_english) {
  use_language({[](const char* context, const char* source, const char*, int n) -> std::string {
                  if (std::string(context) == "outcome" && std::string(source) == "%n post(s)") {
                    return n == 1 ? "1 Beitrag" : std::to_string(n) + " Beiträge";
                  }
                  // Empty means not translated, so the English rules apply: "%n file(s)" with 1
                  // gives "1 file".
                  return {};
                },
                [](std::int64_t number) { return std::to_string(number) + "!"; }});
  EXPECT_EQ(translated("outcome", "%n post(s)", nullptr, 3), "3 Beiträge");
  EXPECT_EQ(translated("outcome", "Not translated (s)"), "Not translated (s)");
  EXPECT_EQ(translated("outcome", "%n file(s)", nullptr, 1), "1 file");
  EXPECT_EQ(number_text(12), "12!");
  use_language({});
  EXPECT_EQ(number_text(12345), "12,345");
}

TEST_F(translation_test, names_the_language_in_use_and_its_direction_english_without_one) {
  EXPECT_EQ(language_code(), "en");
  EXPECT_FALSE(right_to_left());
  language persian;
  persian.code = "fa";
  persian.right_to_left = true;
  use_language(persian);
  EXPECT_EQ(language_code(), "fa");
  EXPECT_TRUE(right_to_left());
  // An empty code is reported as "en", so callers get a usable code even here.
  use_language({.translate = {}, .number = {}, .code = ""});  // a front end that names none
  EXPECT_EQ(language_code(), "en");
  EXPECT_FALSE(right_to_left());
}

}  // namespace
}  // namespace tagharvest
