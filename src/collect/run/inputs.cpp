// Cleaning of the typed hashtag and download limit.
#include "collect/run/inputs.hpp"

#include <limits>

#include "collect/base/run_error.hpp"
#include "collect/base/text.hpp"
#include "collect/base/translation.hpp"
#include "collect/net/url.hpp"

namespace tagharvest {
namespace {

bool is_ascii_white_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view trim_ascii(std::string_view text) {
  while (!text.empty() && is_ascii_white_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_ascii_white_space(text.back())) text.remove_suffix(1);
  return text;
}

[[noreturn]] void bad_limit(std::string_view limit_text) {
  //: %1 is what was typed.
  throw run_error(error_kind::bad_input,
                  filled(translated("inputs", "The download limit must be a whole number, such as 20; \"%1\" is not."),
                         {limit_text}));
}

// `text` with the digits that a Persian or Arabic keyboard types (U+06F0 to U+06F9 and U+0660 to
// U+0669) and a Chinese or Japanese one in full width (U+FF10 to U+FF19) as ASCII digits: the same
// number, whoever typed it.
std::string ascii_digits(std::string_view text) {
  std::string ascii;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Gives 0 past the end, so a character cut short at the end of the text matches no branch and
    // is copied as it stands.
    const auto byte = [&](std::size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0; };
    if (byte(i) == 0xDB && byte(i + 1) >= 0xB0 && byte(i + 1) <= 0xB9) {
      // U+06F5 is the bytes DB B5: '0' + 0xB5 - 0xB0 is '5'. The extra step of i skips the second
      // byte.
      ascii += static_cast<char>('0' + byte(i + 1) - 0xB0);
      i += 1;
    } else if (byte(i) == 0xD9 && byte(i + 1) >= 0xA0 && byte(i + 1) <= 0xA9) {
      ascii += static_cast<char>('0' + byte(i + 1) - 0xA0);
      i += 1;
    } else if (byte(i) == 0xEF && byte(i + 1) == 0xBC && byte(i + 2) >= 0x90 && byte(i + 2) <= 0x99) {
      ascii += static_cast<char>('0' + byte(i + 2) - 0x90);
      i += 2;
    } else {
      ascii += text[i];
    }
  }
  return ascii;
}

}  // namespace

std::string clean_hashtag(std::string_view hashtag_text) {
  std::string cleaned;
  // Only U+0020 is dropped here: a tab between two words stays, and check_hashtag_folder_name()
  // refuses it as a control character.
  for (char c : strip_white_space(hashtag_text)) {
    if (c != ' ') cleaned += c;
  }
  return cleaned;
}

std::int64_t parse_download_limit(std::string_view limit_text) {
  const std::string typed = ascii_digits(limit_text);
  // A view into `typed`, which therefore has to stay a named local until the digits are read.
  std::string_view digits = trim_ascii(typed);
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // Reached by empty text, by white space alone and by a lone sign. The message quotes the text as
  // typed, before its digits were converted.
  if (digits.empty()) bad_limit(limit_text);

  // Accumulate toward the sign's side so that the most negative value fits too.
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  std::int64_t value = 0;
  bool saturated = false;
  for (char c : digits) {
    if (c < '0' || c > '9') bad_limit(limit_text);
    const int digit = c - '0';
    // The digit check comes before this, so text after an overflow is still checked: twenty nines
    // and an "x" are refused, not saturated.
    if (saturated) continue;
    // Tested before multiplying, since signed overflow is undefined. The maximum ends in 5807:
    // with 922337203685477580 read so far, a 7 still fits, while an 8 lowers the bound to ...579
    // and saturates.
    if (!negative && value > (max - digit) / 10) {
      value = max;
      saturated = true;
    } else if (negative && value < (min + digit) / 10) {
      value = min;
      saturated = true;
    } else {
      value = value * 10 + (negative ? -digit : digit);
    }
  }
  return value;
}

void check_hashtag_folder_name(std::string_view hashtag) {
  for (char c : hashtag) {
    // Where char is signed, the bytes of a non-ASCII letter are negative and would pass for
    // control characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    const bool forbidden = byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == '<' ||
                           c == '>' || c == ':' || c == '"' || c == '|' || c == '?' || c == '*';
    if (forbidden) {
      throw run_error(error_kind::bad_input,
                      translated("inputs", "A hashtag cannot contain / \\ < > : \" | ? * or control characters; "
                                           "type the hashtag alone, without them."));
    }
  }
}

bool service_address_holds_credentials(std::string_view address) { return holds_credentials(std::string(address)); }

}  // namespace tagharvest
