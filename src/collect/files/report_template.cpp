// The template read once into its page and fragments, and filled.
#include "collect/files/report_template.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

#include "collect/files/report_assets.hpp"
#include "collect/files/report_page.hpp"

namespace tagharvest::report_template {
namespace {

// Cuts the report's template into literal text and slots, and fills a fragment by walking its
// pieces. The first call of fragment() parses the whole template into a static list, which later
// calls search by name; the pieces are views into the template's text, not copies. Filling appends
// a piece's text, then offers its slot to the caller's data; a slot the data does not know is
// taken as English text, which append_text() translates and escapes.
struct named_pieces {
  std::string_view name;
  std::vector<piece> pieces;
};

// `text` cut at each {{slot}}, and whether each slot stands inside a tag.
std::vector<piece> pieces_of(std::string_view text) {
  std::vector<piece> pieces;
  bool in_tag = false;
  for (;;) {
    const std::size_t open = text.find("{{");
    const std::size_t close = open == std::string_view::npos ? open : text.find("}}", open);
    if (close == std::string_view::npos) {
      // An opening "{{" without its "}}" stays as literal text. This last piece has an empty slot,
      // which fill() passes over.
      pieces.push_back({text, {}, false});
      return pieces;
    }
    const std::string_view before = text.substr(0, open);
    const std::size_t tag_open = before.rfind('<'), tag_close = before.rfind('>');
    // With no angle bracket since the previous slot, in_tag keeps its value, so two slots in one
    // attribute both count as inside the tag.
    if (tag_open != std::string_view::npos || tag_close != std::string_view::npos) {
      in_tag = tag_open != std::string_view::npos && (tag_close == std::string_view::npos || tag_open > tag_close);
    }
    pieces.push_back({before, text.substr(open + 2, close - open - 2), in_tag});
    text.remove_prefix(close + 2);
  }
}

// The page is the template up to its first fragment; each fragment is {{#name}}…{{/name}}.
std::vector<named_pieces> parsed() {
  std::vector<named_pieces> all;
  std::string_view rest = report_page_template;
  std::size_t first = rest.find("{{#");
  all.push_back({"page", pieces_of(rest.substr(0, first))});
  rest.remove_prefix(first == std::string_view::npos ? rest.size() : first);
  // Fragments must follow one another directly: other text between them, even a line break, ends
  // the reading.
  while (rest.starts_with("{{#")) {
    const std::size_t name_end = rest.find("}}");
    const std::string_view name = rest.substr(3, name_end - 3);
    const std::string end = "{{/" + std::string(name) + "}}";
    const std::size_t body_end = rest.find(end, name_end);
    if (body_end == std::string_view::npos) throw std::logic_error("the report's template does not end fragment " + std::string(name));
    all.push_back({name, pieces_of(rest.substr(name_end + 2, body_end - name_end - 2))});
    rest.remove_prefix(body_end + end.size());
  }
  return all;
}

}  // namespace

std::span<const piece> fragment(std::string_view name) {
  static const std::vector<named_pieces> all = parsed();
  for (const auto& named : all) {
    if (named.name == name) return named.pieces;
  }
  throw std::logic_error("the report's template has no fragment " + std::string(name));
}

void append_text(std::string& out, std::string_view english, bool in_tag, std::span<const text> texts) {
  std::string_view shown = english;
  for (const text& t : texts) {
    if (t.english == english) {
      shown = t.translated;
      break;
    }
  }
  // Inside a tag the quotes must be escaped too, or one in a translation would end the attribute's
  // value.
  out += in_tag ? html_text(shown) : html_content(shown);
}

void fill(std::string& out, std::string_view name, std::span<const text> texts, std::initializer_list<value> values) {
  fill(out, name, texts, [&](std::string& onto, std::string_view slot) {
    for (const value& v : values) {
      if (v.slot == slot) {
        // Goes in as it is, so the caller must have escaped it.
        onto += v.markup;
        return true;
      }
    }
    return false;
  });
}

std::string filled(std::string_view name, std::span<const text> texts, std::initializer_list<value> values) {
  std::string out;
  fill(out, name, texts, values);
  return out;
}

}  // namespace tagharvest::report_template
