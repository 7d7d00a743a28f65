// A language for the tests of translated texts: every text stands between « and », so that a
// test sees at once what was translated and what was left in English; its digits are Persian and
// it is written from right to left, as the one such language the program is translated into.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "collect/base/translation.hpp"

namespace tagharvest::testing {

/// `number` in Persian digits (U+06F0 to U+06F9), without grouping.
inline std::string persian_digits(std::int64_t number) {
  std::string text;
  for (const char digit : std::to_string(number)) {
    if (digit == '-') {
      text += '-';
      continue;
    }
    text += "\xDB";
    text += static_cast<char>(0xB0 + (digit - '0'));
  }
  return text;
}

/// The text between « and »: a count's %Ln in Persian digits, the English plural otherwise.
inline language wrapping_language() {
  language wrapping;
  wrapping.translate = [](const char*, const char* source, const char*, int n) {
    std::string text = source;
    if (n >= 0) {
      for (std::size_t at = text.find("%Ln"); at != std::string::npos; at = text.find("%Ln", at)) {
        text.replace(at, 3, persian_digits(n));
      }
    }
    return "\xC2\xAB" + english_form(text, n) + "\xC2\xBB";
  };
  wrapping.number = persian_digits;
  wrapping.code = "fa";
  wrapping.right_to_left = true;
  return wrapping;
}

/// Makes `chosen` the language for as long as it lives, and English again after.
class language_for_a_test {
 public:
  explicit language_for_a_test(language chosen) { use_language(std::move(chosen)); }
  ~language_for_a_test() { use_language({}); }
  language_for_a_test(const language_for_a_test&) = delete;
  language_for_a_test& operator=(const language_for_a_test&) = delete;
};

}  // namespace tagharvest::testing
