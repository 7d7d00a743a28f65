// Unicode helpers over UTF-8 text, through utf8proc.
#include "collect/base/text.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <utf8proc.h>

namespace tagharvest {
namespace {

// Finds hashtags in captions, normalises and folds text, escapes or repairs it for display, and
// trims or cuts it. Most functions walk the text with decode(), which moves on by at least one
// byte even over broken input, so their loops end. Normalising and folding go through mapped(),
// which gives the whole text to utf8proc and frees the buffer that comes back. strip_white_space()
// and utf8_prefix() return views into the caller's text, which must outlive them.
struct free_deleter {
  void operator()(void* p) const { std::free(p); }
};

// Marks count, so an accent that has no composed form with its letter does not end a tag. Other
// kinds of number do end one, such as "²", which is no decimal digit.
bool is_word_character(utf8proc_int32_t cp) {
  if (cp == '_') return true;
  switch (utf8proc_category(cp)) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_ND:
      return true;
    default:
      return false;
  }
}

bool is_white_space(utf8proc_int32_t cp) {
  // These are control characters to Unicode, so the category test below would miss them.
  if ((cp >= 0x09 && cp <= 0x0D) || (cp >= 0x1C && cp <= 0x1F) || cp == 0x85) return true;
  const auto category = utf8proc_category(cp);
  return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
         category == UTF8PROC_CATEGORY_ZP;
}

// Decodes one code point at `pos`; a broken sequence reads as one byte of code point -1.
utf8proc_int32_t decode(std::string_view text, std::size_t& pos) {
  utf8proc_int32_t cp = -1;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + pos);
  const auto length = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - pos), &cp);
  pos += length > 0 ? static_cast<std::size_t>(length) : 1;
  return length > 0 ? cp : -1;
}

std::string mapped(std::string_view text, int options) {
  utf8proc_uint8_t* out = nullptr;
  const auto length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                   static_cast<utf8proc_ssize_t>(text.size()), &out,
                                   static_cast<utf8proc_option_t>(options));
  // utf8proc allocates the result with malloc, so free() must release it. A failure leaves the
  // pointer null, and the owner then frees nothing.
  std::unique_ptr<utf8proc_uint8_t, free_deleter> owner(out);
  if (length < 0) return std::string(text);  // broken UTF-8: kept as it is
  return std::string(reinterpret_cast<const char*>(out), static_cast<std::size_t>(length));
}

std::string nfc(std::string_view text) { return mapped(text, UTF8PROC_STABLE | UTF8PROC_COMPOSE); }

}  // namespace

std::vector<std::string> caption_hashtags(std::string_view caption) {
  const std::string text = nfc(caption);
  std::vector<std::string> tags;
  utf8proc_int32_t previous = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto cp = decode(text, pos);
    // `previous` is 0 at the start and -1 after a broken byte; neither counts as a word character,
    // so a "#" there starts a tag.
    const bool starts = cp == '#' && previous != '&' && !(previous > 0 && is_word_character(previous));
    previous = cp;
    if (!starts) continue;
    const std::size_t begin = pos;
    std::size_t end = pos;
    while (end < text.size()) {
      std::size_t next = end;
      const auto word = decode(text, next);
      if (word < 0 || !is_word_character(word)) break;
      end = next;
      // Remembering the last character of the tag makes "#a#b" give only "a": the second "#"
      // follows a word character. In "##a" the first "#" finds no run, and the second one starts
      // "a".
      previous = word;
    }
    if (end > begin) tags.emplace_back(text.substr(begin, end - begin));
    pos = end;
  }
  return tags;
}

std::string one_line(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  char escape[16];
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const auto cp = decode(text, pos);
    if (cp < 0) {
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(text[start]));
      line += escape;
    } else if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) {
      // The number here is the code point, not a byte: U+0085, two bytes in UTF-8, becomes \x85,
      // just as a lone byte 0x85 does above.
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(cp));
      line += escape;
    } else if (cp == 0x2028 || cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069)) {
      std::snprintf(escape, sizeof escape, "\\u{%04X}", static_cast<unsigned>(cp));
      line += escape;
    } else {
      line.append(text.substr(start, pos - start));
    }
  }
  return line;
}

std::string shown_value(std::string_view value, std::size_t max_bytes) {
  // Cutting before escaping keeps an escape from being split, but the limit then counts bytes of
  // the value, not of the result: 80 control characters come out as 320.
  const std::string_view kept = utf8_prefix(value, max_bytes);
  return one_line(kept) + (kept.size() < value.size() ? "\u2026" : "");
}

std::string fold_case(std::string_view text) {
  // ASCII is its own normal form, and folds to its lower case: most names and hashtags are
  // ASCII, and a report folds a hundred thousand of them.
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return ascii_lower(text);
  // On broken UTF-8 mapped() returns its input, so such a text keeps its letter case as well.
  return mapped(text, UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD);
}

std::string_view strip_white_space(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t next = begin;
    // A broken byte decodes to -1, which is no white space, so trimming stops in front of it.
    if (!is_white_space(decode(text, next))) break;
    begin = next;
  }
  std::size_t end = text.size();
  while (end > begin) {
    // Step back to the start of the last code point.
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    std::size_t next = start;
    const auto cp = decode(text, next);
    // The decoded character must end exactly at `end`. In "a \x80" the step back passes the stray
    // byte and lands on the space, which ends one byte early, so both are kept.
    if (next != end || !is_white_space(cp)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

std::string_view utf8_prefix(std::string_view text, std::size_t bytes) {
  // Past this check text[bytes] exists, so the loop below can look at the first byte cut off. For
  // "日本" and 4 bytes, that byte is inside the second character; the loop goes back to 3 and "日"
  // remains.
  if (text.size() <= bytes) return text;
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  return text.substr(0, bytes);
}

std::string valid_utf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    if (decode(text, pos) < 0) {
      // One mark replaces one byte, so a three-byte character cut after two gives two marks. A
      // mark takes three bytes, so the result can outgrow the reserved size.
      valid += "\uFFFD";
    } else {
      valid.append(text.data() + start, pos - start);
    }
  }
  return valid;
}

bool is_valid_utf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    // ASCII bytes are valid by themselves, which spares them the call to decode().
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
    } else if (decode(text, pos) < 0) {
      return false;
    }
  }
  return true;
}

std::size_t utf8_character_length(std::string_view text, std::size_t pos) {
  const std::size_t start = pos;
  // decode() moves the local copy of `pos`, so the difference is the length. `pos` must lie inside
  // the text.
  return decode(text, pos) < 0 ? 0 : pos - start;
}

std::string ascii_lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Bytes from 0x80 up are left alone, so UTF-8 characters survive, and the result does not
    // depend on the locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string iso_utc_time(std::int64_t seconds) {
  using namespace std::chrono;
  const sys_seconds time{std::chrono::seconds(seconds)};
  // The whole days give the date and the remainder the clock: 86461 is one day and 61 seconds,
  // "1970-01-02T00:01:01Z".
  const sys_days day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(time - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

}  // namespace tagharvest
