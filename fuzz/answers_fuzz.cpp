// Feeds arbitrary bytes to everything that reads the service's answers or typed text: the
// answer judge, both listing shapes, the normalisation to posts and their rows, caption
// hashtags, cell text and the input cleaning. Failures must be run_errors, never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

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

  caption_hashtags(text);
  cell_text(text);
  try_parse([&] { check_hashtag_folder_name(clean_hashtag(text)); });
  try_parse([&] { parse_download_limit(text); });
  return 0;
}
