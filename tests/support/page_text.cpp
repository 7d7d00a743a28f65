#include "support/page_text.hpp"

namespace tagharvest::testing {
namespace {

// Where the element that opens at `open` (its '<') ends: after its closing tag, elements of the
// same name inside it counted. npos for an element that is never closed.
std::size_t element_end(std::string_view html, std::size_t open) {
  const std::size_t name_end = html.find_first_of(" >", open);
  const std::string name(html.substr(open + 1, name_end - open - 1));
  int depth = 0;
  for (std::size_t at = open; at != std::string_view::npos; at = html.find('<', at + 1)) {
    const std::string_view rest = html.substr(at + 1);
    if (rest.starts_with(name) && rest.size() > name.size() && (rest[name.size()] == ' ' || rest[name.size()] == '>')) {
      ++depth;
    } else if (rest.starts_with("/" + name + ">") && --depth == 0) {
      return at + name.size() + 3;
    }
  }
  return std::string_view::npos;
}

// The element whose id is `id`, from its '<' to the end of its closing tag.
std::optional<std::string_view> element_of(std::string_view html, std::string_view id) {
  const std::size_t attribute = html.find("id=\"" + std::string(id) + "\"");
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

// The `tag` elements of `html`, outermost only.
std::vector<std::string_view> elements_in(std::string_view html, std::string_view tag) {
  std::vector<std::string_view> found;
  const std::string open = "<" + std::string(tag);
  for (std::size_t at = html.find(open, 1); at != std::string_view::npos; at = html.find(open, at + 1)) {
    if (at + open.size() >= html.size()) break;
    if (html[at + open.size()] != ' ' && html[at + open.size()] != '>') continue;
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
  for (const std::string_view inner : elements_in(*element, tag)) {
    if (tag != "tr") {
      texts.push_back(text_without_markup(inner));
      continue;
    }
    std::string row;
    std::vector<std::string_view> cells = elements_in(inner, "td");
    if (cells.empty()) cells = elements_in(inner, "th");
    for (const std::string_view cell : cells) row += (row.empty() ? "" : " | ") + text_without_markup(cell);
    texts.push_back(row);
  }
  return texts;
}

}  // namespace tagharvest::testing
