// Feeds arbitrary bytes to everything that reads the service's answers or typed text: the
// answer judge, both listing shapes, the normalisation to posts and their rows, caption
// hashtags, cell text and the input cleaning. Failures must be run_errors, never crashes, and
// what cell_text and caption_hashtags return must keep their promises on every input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "collect/run/inputs.hpp"
#include "collect/run/media_rows.hpp"
#include "collect/base/run_error.hpp"
#include "collect/service/service_answers.hpp"
#include "collect/files/spreadsheet.hpp"
#include "collect/base/text.hpp"

namespace {

using namespace tagharvest;

void rows_of(const std::optional<listing_page>& page) {
  if (!page) return;
  for (const auto& post : page->posts) {
    try {
      rows_of_post(post, "https://www.instagram.com");
    } catch (const run_error&) {
    }
  }
}

template <typename Parse>
void try_parse(Parse parse) {
  try {
    parse();
  } catch (const run_error&) {
  }
}

// The code points of `text` when it is well-formed UTF-8 (no overlong forms, surrogates or values
// past U+10FFFF), else nothing.
std::optional<std::vector<char32_t>> decode_utf8(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      point = (point << 6) | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    points.push_back(point);
    i += static_cast<std::size_t>(length);
  }
  return points;
}

bool xml_forbids(char32_t point) {
  return (point < 0x20 && point != 0x09 && point != 0x0A && point != 0x0D) || point == 0xFFFE || point == 0xFFFF;
}

// A cell's text: well-formed UTF-8, nothing XML forbids, at most 32,767 UTF-16 units.
void check_cell_text(std::string_view input) {
  const auto points = decode_utf8(cell_text(input));
  if (!points) std::abort();
  std::size_t units = 0;
  for (const char32_t point : *points) {
    if (xml_forbids(point)) std::abort();
    units += point >= 0x10000 ? 2 : 1;
  }
  if (units > 32767) std::abort();
}

// Each hashtag is a non-empty run without "#" or white space, and well-formed UTF-8 when the
// caption was.
void check_caption_hashtags(std::string_view caption) {
  const bool caption_well_formed = decode_utf8(caption).has_value();
  for (const auto& tag : caption_hashtags(caption)) {
    if (tag.empty() || tag.find_first_of("# \t\n\r") != std::string::npos) std::abort();
    if (caption_well_formed && !decode_utf8(tag)) std::abort();
  }
}

// Lone surrogates are replaced in place: the text keeps its length, a second pass changes
// nothing, and JSON that parsed before is left exactly as it was.
void check_lone_surrogates(std::string_view input) {
  std::string mended(input);
  replace_lone_surrogates(mended);
  if (mended.size() != input.size()) std::abort();
  std::string again = mended;
  replace_lone_surrogates(again);
  if (again != mended) std::abort();
  if (nested_deeper_than(input, max_answer_depth)) return;
  if (nlohmann::json::accept(input) && mended != input) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  http_response response;
  response.status = 200;
  response.body = std::string(text);
  const judged_answer answer = judge_answer(response, true);
  if (answer.meaning == verdict::ok) {
    try_parse([&] { rows_of(parse_look_up(answer.json)); });
    try_parse([&] { rows_of(parse_graphql_page(answer.json)); });
    try_parse([&] { rows_of(listing_page(parse_sections_block(answer.json))); });
  }

  check_lone_surrogates(text);
  check_caption_hashtags(text);
  check_cell_text(text);
  try_parse([&] { check_hashtag_folder_name(clean_hashtag(text)); });
  try_parse([&] { parse_download_limit(text); });
  return 0;
}
