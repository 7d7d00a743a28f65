#include "support/page_text.hpp"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace tagharvest::testing {
namespace {

// The elements that have no closing tag, of those the page uses.
constexpr std::string_view void_elements[] = {"input", "meta", "br", "img"};

// Whether an element named `tag` opens at `at`.
bool opens(std::string_view html, std::size_t at, std::string_view tag) {
  const std::string_view rest = html.substr(at);
  return rest.size() > tag.size() + 1 && rest[0] == '<' && rest.substr(1, tag.size()) == tag &&
         (rest[tag.size() + 1] == ' ' || rest[tag.size() + 1] == '>');
}

// Where the element that opens at `open` (its '<') ends: after its closing tag, elements of the
// same name inside it counted, or after its own tag for an element without content. npos for an
// element that is never closed.
std::size_t element_end(std::string_view html, std::size_t open) {
  const std::size_t name_end = html.find_first_of(" >", open);
  const std::string name(html.substr(open + 1, name_end - open - 1));
  if (std::find(std::begin(void_elements), std::end(void_elements), name) != std::end(void_elements)) {
    const std::size_t tag_end = html.find('>', open);
    return tag_end == std::string_view::npos ? tag_end : tag_end + 1;
  }
  int depth = 0;
  for (std::size_t at = open; at != std::string_view::npos; at = html.find('<', at + 1)) {
    if (opens(html, at, name)) {
      ++depth;
    } else if (html.substr(at + 1).starts_with("/" + name + ">") && --depth == 0) {
      return at + name.size() + 3;
    }
  }
  return std::string_view::npos;
}

// The element whose id is `id`, from its '<' to the end of its closing tag.
std::optional<std::string_view> element_of(std::string_view html, std::string_view id) {
  const std::size_t attribute = html.find(" id=\"" + std::string(id) + "\"");
  if (attribute == std::string_view::npos) return std::nullopt;
  const std::size_t open = html.rfind('<', attribute);
  const std::size_t end = element_end(html, open);
  if (end == std::string_view::npos) return std::nullopt;
  return html.substr(open, end - open);
}

}  // namespace

std::string text_without_markup(std::string_view html) {
  static constexpr std::pair<std::string_view, char> escapes[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
  std::string text;
  for (std::size_t at = 0; at < html.size();) {
    if (html[at] == '<') {
      at = html.find('>', at);
      at = at == std::string_view::npos ? html.size() : at + 1;
      continue;
    }
    bool escaped = false;
    for (const auto& [written, read] : escapes) {
      if (html.substr(at).starts_with(written)) {
        text += read;
        at += written.size();
        escaped = true;
        break;
      }
    }
    if (!escaped) text += html[at++];
  }
  return text;
}

namespace {

// The elements of `html` named one of `tags`, outermost only, in the page's order; `html` itself
// (its first tag) left out.
std::vector<std::string_view> elements_in(std::string_view html, std::initializer_list<std::string_view> tags) {
  std::vector<std::string_view> found;
  for (std::size_t at = html.find('<', 1); at != std::string_view::npos; at = html.find('<', at + 1)) {
    if (std::none_of(tags.begin(), tags.end(), [&](std::string_view tag) { return opens(html, at, tag); })) continue;
    const std::size_t end = element_end(html, at);
    if (end == std::string_view::npos) break;
    found.push_back(html.substr(at, end - at));
    at = end - 1;
  }
  return found;
}

}  // namespace

std::optional<std::string> text_of(std::string_view html, std::string_view id) {
  const auto element = element_of(html, id);
  if (!element) return std::nullopt;
  return text_without_markup(*element);
}

std::vector<std::string> texts_in(std::string_view html, std::string_view id, std::string_view tag) {
  std::vector<std::string> texts;
  const auto element = element_of(html, id);
  if (!element) return texts;
  for (const std::string_view inner : elements_in(*element, {tag})) {
    if (tag != "tr") {
      texts.push_back(text_without_markup(inner));
      continue;
    }
    std::string row;
    for (const std::string_view cell : elements_in(inner, {"th", "td"})) {
      row += (row.empty() ? "" : " | ") + text_without_markup(cell);
    }
    texts.push_back(row);
  }
  return texts;
}

}  // namespace tagharvest::testing
