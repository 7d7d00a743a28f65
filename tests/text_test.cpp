// Hashtags found in captions.
#include "collect/base/text.hpp"

#include <gtest/gtest.h>

namespace {

using tagharvest::caption_hashtags;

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

}  // namespace
