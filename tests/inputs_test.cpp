// Cleaning of the typed hashtag and limit, alone and at the start of whole runs.
#include "collect/run/inputs.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "support/fake_service.hpp"
#include "support/run_error_of.hpp"
#include "support/run_fixture.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

// White space of any kind goes from the two ends, but inside the text just the plain space does: a
// tab between two letters stays. Letter case and a leading # are kept, and text of nothing but
// spaces comes out empty without an error.
TEST(clean_hashtag, removes_white_space_around_and_spaces_inside_only) {
  struct case_t {
    const char* typed;
    const char* cleaned;
  } cases[] = {
      {"  sun set ", "sunset"},
      {"sunset", "sunset"},
      {"#sunset", "#sunset"},
      {"SunSet", "SunSet"},
      {"", ""},
      {"   ", ""},
      {"\tsun set\n", "sunset"},
      {"sun\tset", "sun\tset"},                     // only U+0020 goes from the inside
      {"\xC2\xA0" "caf\xC3\xA9\xE3\x80\x80", "caf\xC3\xA9"},  // no-break and ideographic spaces at the ends
      {"\xE6\x97\xA5 \xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(clean_hashtag(c.typed), c.cleaned);
  }
}

// A number outside the 64-bit range is held to the nearest end and not refused:
// 9223372036854775808, one above the largest value, gives the largest. Digits of other scripts
// count by their value and can be mixed, so a 1 followed by a Persian 5 gives 15.
TEST(parse_download_limit, reads_signed_decimal_integers_with_white_space_around) {
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  struct case_t {
    const char* typed;
    std::int64_t limit;
  } cases[] = {
      {"3", 3},
      {" 3 ", 3},
      {"+3", 3},
      {"-1", -1},
      {"0", 0},
      {"-0", 0},
      {"007", 7},
      {"\t12\n", 12},
      {"9223372036854775807", max},
      {"9223372036854775808", max},               // beyond the range: every post
      {"99999999999999999999999999999", max},
      {"-9223372036854775808", min},
      {"-99999999999999999999999999999", min},    // hugely negative stays negative
      {"\xDB\xB2\xDB\xB0", 20},                  // Persian digits
      {"\xD9\xA2\xD9\xA5", 25},                  // Arabic-Indic digits
      {"\xEF\xBC\x91\xEF\xBC\x90", 10},        // full width, from a Chinese input method
      {"1\xDB\xB5", 15},                         // mixed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(parse_download_limit(c.typed), c.limit);
  }
}

// The whole text must be one number. A sign needs its digits right behind it, so "- 3" fails
// although " 3 " passes, and the last entry is a UTF-8 character cut off after its first byte.
TEST(parse_download_limit, rejects_anything_else_as_bad_input) {
  for (const char* typed : {"", " ", "3.0", "three", "3 4", "+", "-", "+-3", "0x10", "1e3", "1_000",
                            "3a", "- 3", "\xDB\xB2.\xDB\xB0", "\xDB"}) {
    SCOPED_TRACE(typed);
    const auto error = run_error_of([&] { parse_download_limit(typed); });
    ASSERT_TRUE(error) << "accepted";
    EXPECT_EQ(error->kind(), error_kind::bad_input);
    EXPECT_NE(std::string(error->what()).find("whole number"), std::string::npos);
  }
}

// Separators, the other characters Windows reserves and control characters are refused on every
// platform.
TEST(check_hashtag_folder_name, refuses_what_could_name_another_folder) {
  for (const char* hashtag : {"a/b", "..\\x", "a:b", "a*", "a?", "a\"b", "a<b", "a>b", "a|b", "a\x01", "a\x7F"}) {
    SCOPED_TRACE(hashtag);
    const auto error = run_error_of([&] { check_hashtag_folder_name(hashtag); });
    ASSERT_TRUE(error) << "accepted";
    EXPECT_EQ(error->kind(), error_kind::bad_input);
  }
  // Two dots pass because the folder's name gets a # in front, and #.. is an ordinary name. Empty
  // text passes here as well; a run turns it down by itself as not found.
  for (const char* hashtag : {"sunset", "#sunset", "..", "", "caf\xC3\xA9", "a.b-c_d"}) {
    SCOPED_TRACE(hashtag);
    EXPECT_NO_THROW(check_hashtag_folder_name(hashtag));
  }
}

// The limit is read before a folder is made or a request sent, so a typing mistake leaves nothing
// behind.
TEST_F(run_fixture, bad_limits_fail_before_images_exists) {
  for (const char* limit : {"3.0", "three", ""}) {
    SCOPED_TRACE(limit);
    fail("sunset", limit, error_kind::bad_input);
    EXPECT_FALSE(fs::exists(at("images")));
  }
  EXPECT_TRUE(service.requests().empty());
}

// Cleaning takes out the spaces, so the first run uses images/#sunset. A typed # is kept for the
// folder, which gives images/##sunset, but is left out of the name the service is asked for.
TEST_F(run_fixture, hashtag_text_is_cleaned_and_a_leading_hash_names_its_own_folder) {
  service.set_look_up(look_up_answer({item({.code = "A1"})}, ""));
  EXPECT_EQ(run("  sun set ", "1").folder, at("images/#sunset"));
  EXPECT_TRUE(fs::exists(at("images/#sunset/alice_A1.jpg")));
  EXPECT_EQ(run("#sunset", "1").folder, at("images/##sunset"));
  EXPECT_TRUE(fs::exists(at("images/##sunset/alice_A1.jpg")));
  EXPECT_EQ(service.requests().back().params.count("tag_name"), 0u);  // media request last
  // Looks at the look-ups of both runs, which must ask for the same hashtag although their folders
  // differ.
  for (const auto& request : service.requests()) {
    if (request.path == "/api/v1/tags/web_info/") {
      EXPECT_EQ(request.params.at("tag_name"), "sunset");
    }
  }
}

TEST_F(run_fixture, unicode_hashtag_gets_its_folder) {
  service.set_look_up(look_up_answer({item({.code = "A1"})}, ""));
  run("\xE6\x97\xA5\xE6\x9C\xAC", "1");
  // The u8 literal makes the path read its text as UTF-8. A plain literal would be read in the
  // system's own code page on Windows and name another folder.
  EXPECT_TRUE(fs::exists(at(fs::path(u8"images/#日本/alice_A1.jpg"))));
  // Request 0 is the home page, so the look-up is request 1.
  EXPECT_EQ(service.requests().at(1).params.at("tag_name"), "\xE6\x97\xA5\xE6\x9C\xAC");
}

// Three spaces are cleaned to empty text, which ends the run as not found and not as bad input,
// before the home page is asked for.
TEST_F(run_fixture, empty_hashtag_is_not_found_without_asking_the_service) {
  EXPECT_NE(fail("   ", "5", error_kind::not_found).find("empty"), std::string::npos);
  EXPECT_TRUE(service.requests().empty());
}

// The folder and the requests are checked after the loop, so one pair of checks covers all five
// hashtags.
TEST_F(run_fixture, unsafe_hashtags_fail_before_anything_is_created) {
  for (const char* hashtag : {"../etc", "a/b", "a\\b", "what?", "a:b"}) {
    SCOPED_TRACE(hashtag);
    fail(hashtag, "1", error_kind::bad_input);
  }
  EXPECT_FALSE(fs::exists(at("images")));
  EXPECT_TRUE(service.requests().empty());
}

}  // namespace
