// Unicode helpers over UTF-8 text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tagharvest {

/// The hashtags of a caption, in order of appearance, repeats kept, without their "#".
/// A hashtag is "#" and a maximal run of letters, marks, decimal digits and "_", in the
/// caption normalised to NFC; a "#" right after such a character or after "&" starts none.
/// "Sunset at the #beach #Beach!" -> {"beach", "Beach"}; "a#b" and "&#39;" -> {}.
std::vector<std::string> caption_hashtags(std::string_view caption);

/// At most the first `bytes` of `text`, never ending inside a character.
std::string_view utf8_prefix(std::string_view text, std::size_t bytes);

/// `text` as systems that ignore letter case compare names: normalised to NFC and case-folded
/// ("Café.JPG" and "CAFE\u0301.jpg" fold alike). Broken UTF-8 is kept as it is.
std::string fold_case(std::string_view text);

/// `text` as one line that a terminal or a log shows as it stands: control characters (C0, DEL
/// and C1, tab and line breaks included), the line and paragraph separators, the bidirectional
/// embeddings, overrides and isolates, and bytes of broken UTF-8 are written as "\xHH" or
/// "\u{HHHH}". "a\nb" -> "a\x0Ab"; "\x1B[31m" -> "\x1B[31m" as six characters.
std::string one_line(std::string_view text);

/// A value that the service sent, as a message quotes it: one_line(), cut after at most
/// `max_bytes` of the value with "…" after it.
std::string shown_value(std::string_view value, std::size_t max_bytes = 80);

/// `text` with every byte of broken UTF-8 replaced by U+FFFD, the rest as it stands.
std::string valid_utf8(std::string_view text);

/// Whether `text` is valid UTF-8 throughout, so that valid_utf8() leaves it as it is.
bool is_valid_utf8(std::string_view text);

/// The length in bytes of the character at `pos` in `text` (1 to 4), or 0 when the byte there
/// starts no valid character: the byte that valid_utf8() replaces by U+FFFD.
std::size_t utf8_character_length(std::string_view text, std::size_t pos);

/// A time in seconds since 1970, within 1970 to 9999, as ISO 8601 in UTC: "2026-01-31T07:28:00Z".
std::string iso_utc_time(std::int64_t seconds);

/// `text` with the ASCII letters A to Z in lower case and every other byte as it stands: for
/// the names of protocols, hosts and headers, which compare without letter case.
std::string ascii_lower(std::string_view text);

/// `text` without white space (as Unicode defines it) at either end. Broken UTF-8 is kept.
std::string_view strip_white_space(std::string_view text);

}  // namespace tagharvest
